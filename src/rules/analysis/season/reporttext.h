#pragma once

#include <QCoreApplication>

namespace season {

// The report's user-visible texts, in one translation context: ReportText::tr("Team").
// Tables of texts mark theirs with QT_TRANSLATE_NOOP("SeasonReport", ...).
class ReportText
{
    Q_DECLARE_TR_FUNCTIONS(SeasonReport)
};

} // namespace season
