#include "cli/run.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trigonix-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return Trigonix::Cli::run(QCoreApplication::arguments(), out, err);
}
