#include "cli/run.h"

#include "cli/commandline.h"
#include "cli/listing.h"
#include "cli/partslisting.h"
#include "core/files/drawingfile.h"
#include "core/files/ldrawmodel.h"
#include "core/search/searchsize.h"
#include "core/search/shownrow.h"
#include "core/version.h"

#include <QTextStream>

namespace Trigonix::Cli {

namespace {

int reject(QTextStream &err, const QString &message)
{
    err << "trigonix-cli: " << message << '\n';
    err.flush();
    return exitRejected;
}

} // namespace

int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Command command = parseCommandLine(arguments);
    if (!command.error.isEmpty())
        return reject(err, command.error);

    switch (command.action) {
    case Command::Action::ShowHelp:
        out << command.helpText;
        return 0;
    case Command::Action::ShowVersion:
        out << "trigonix-cli " << version << '\n';
        return 0;
    case Command::Action::List:
    case Command::Action::Draw:
        break;
    }

    // The window's limits, in its words.
    if (const QString refusal = searchRefusal(command.search); !refusal.isEmpty())
        return reject(err, refusal);
    if (command.action == Command::Action::List) {
        writeListing(out, findTriangles(command.search), command.format);
        return 0;
    }

    const std::vector<TriangleRow> rows = findTriangles(command.search);
    if (command.row > int(rows.size())) {
        return reject(err,
            QStringLiteral("--draw: there is no row %1; the listing has %2")
                .arg(command.row)
                .arg(rows.size() == 1 ? QStringLiteral("1 row")
                                      : QStringLiteral("%1 rows").arg(rows.size())));
    }
    const ShownRow row = shownRow(rows[command.row - 1], command.search.studless);
    if (!command.outputFile.isEmpty()) {
        if (const QString error = writeDrawingFile(command.outputFile, row, command.scale);
            !error.isEmpty()) {
            return reject(
                err, QStringLiteral("cannot write \"%1\": %2").arg(command.outputFile, error));
        }
    }
    if (command.parts)
        writePartsList(out, partsList(triangleModel(row.triangle())), command.format);
    return 0;
}

} // namespace Trigonix::Cli
