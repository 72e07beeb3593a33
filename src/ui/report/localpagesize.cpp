#include "localpagesize.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPageLayout>

void setLocalPageSize(QPagedPaintDevice &device)
{
    const bool inches = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    device.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}
