// Outside tools that tests read their results with (pdftotext, pdfinfo, zbarimg): run
// directly, without a shell, with the arguments as they are given.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

// The standard output of the program; "" when it cannot be started or does not finish
// within a minute. Its error output is dropped.
std::string wyjscie_programu(const QString& program, const QStringList& argumenty);
