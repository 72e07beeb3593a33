/*
 * A paint device that produces no picture but keeps the texts and the bitmap sizes drawn on it. A
 * QPainter opened on it asks for the size and resolution through metric() and sends its drawing to
 * the Engine, whose lists the page's accessors hand out.
 */
#include "recordingpage.h"

#include <QPaintEngine>
#include <QPainter>

class RecordingPage::Engine : public QPaintEngine
{
public:
    // Claims every feature, so that QPainter hands its drawing over instead of emulating what an
    // engine lacks.
    Engine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {}

    QStringList texts;
    QList<QSize> bitmapSizes;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
    void drawPixmap(const QRectF &target, const QPixmap &, const QRectF &) override
    {
        noteBitmap(target);
    }
    void drawImage(const QRectF &target, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        noteBitmap(target);
    }
    // Lines and shapes leave no record.
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

private:
    void noteBitmap(const QRectF &target)
    {
        // The size in the page's dots, after the painter's transform and widened to whole dots: a
        // 50 by 30 target under a scale of 2 is noted as 100 by 60.
        bitmapSizes << painter()->transform().mapRect(target).toAlignedRect().size();
    }
};

RecordingPage::RecordingPage(const QSize &size, int dotsPerInch)
    : size_(size)
    , dotsPerInch_(dotsPerInch)
    , engine_(std::make_unique<Engine>())
{}

// Defined here because destroying the engine needs the complete Engine class.
RecordingPage::~RecordingPage() = default;

QPaintEngine *RecordingPage::paintEngine() const
{
    // Each painter gets the same engine, so the records of several painters add up.
    return engine_.get();
}

QStringList RecordingPage::texts() const
{
    return engine_->texts;
}

QList<QSize> RecordingPage::bitmapSizes() const
{
    return engine_->bitmapSizes;
}

int RecordingPage::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // 25.4 millimetres to the inch: 1200 dots at 150 per inch are 203.2, given as 203.
    case PdmWidthMM: return qRound(size_.width() * 25.4 / dotsPerInch_);
    case PdmHeightMM: return qRound(size_.height() * 25.4 / dotsPerInch_);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dotsPerInch_;
    case PdmDevicePixelRatio: return 1;
    // Qt expects this ratio multiplied by its fixed scale, so the bare factor stands for a ratio
    // of 1.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
