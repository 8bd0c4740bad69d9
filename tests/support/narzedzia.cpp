/*
 * Runs an outside program directly and returns what it wrote to standard output.
 */
#include "narzedzia.h"

#include <QProcess>

std::string wyjscie_programu(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, argumenty, QIODevice::ReadOnly);
    // Also false when the program never started, so both failures return an empty string.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}
