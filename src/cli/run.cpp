#include "cli/run.h"

#include "cli/commandline.h"
#include "cli/listing.h"
#include "cli/output.h"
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

// Everything written has reached the stream, or the message says why not.
int finishOutput(Output &out, QTextStream &err, const QString &what)
{
    if (out.flush())
        return 0;
    return reject(
        err, QStringLiteral("cannot write %1 to standard output: %2").arg(what, out.errorString()));
}

} // namespace

int run(const QStringList &arguments, Output &out, QTextStream &err)
{
    const Command command = parseCommandLine(arguments);
    if (!command.error.isEmpty())
        return reject(err, command.error);

    switch (command.action) {
    case Command::Action::ShowHelp:
        out.write(command.helpText.toLocal8Bit());
        return finishOutput(out, err, QStringLiteral("the help"));
    case Command::Action::ShowVersion:
        out.write(QByteArray("trigonix-cli ") + version + '\n');
        return finishOutput(out, err, QStringLiteral("the version"));
    case Command::Action::List:
    case Command::Action::Draw:
        break;
    }

    // The window's limits, in its words.
    if (const QString refusal = searchRefusal(command.search); !refusal.isEmpty())
        return reject(err, refusal);
    if (command.action == Command::Action::List) {
        writeListing(out, findTriangles(command.search), command.format);
        return finishOutput(out, err, QStringLiteral("the listing"));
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
    if (command.parts) {
        QString text;
        QTextStream stream(&text);
        writePartsList(stream, partsList(triangleModel(row.triangle())), command.format);
        stream.flush();
        out.write(text.toLocal8Bit());
        return finishOutput(out, err, QStringLiteral("the parts list"));
    }
    return 0;
}

} // namespace Trigonix::Cli
