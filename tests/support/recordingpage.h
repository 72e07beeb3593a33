#pragma once

#include <QList>
#include <QPaintDevice>
#include <QSize>
#include <QStringList>

#include <memory>

class QPaintEngine;

// A page that keeps what is painted on it instead of pixels: every text as it was drawn
// (cut short with "…" where it did not fit), and the size on the page of every image or
// pixmap drawn.
class RecordingPage : public QPaintDevice
{
public:
    RecordingPage(const QSize &size, int dotsPerInch);
    ~RecordingPage() override;

    QPaintEngine *paintEngine() const override;

    QSize size() const { return size_; }
    QStringList texts() const;
    QList<QSize> bitmapSizes() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    QSize size_;
    int dotsPerInch_;
    std::unique_ptr<Engine> engine_;
};
