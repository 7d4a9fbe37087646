// Draws the pictures the page templates show and writes them as JPEG files into the given folder.
// Run at build time, so the pictures are ours and need no binary files in the sources.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace {

// A fixed sequence, so every build draws the same pictures.
class Scatter {
public:
    // Equal seeds give equal sequences, so each drawing can keep its own.
    explicit Scatter(quint32 seed)
        : m_state(seed)
    {
    }
    // The product wraps at 32 bits by unsigned arithmetic. Dropping the low 8 bits leaves 24, and
    // dividing by 2^24 gives a value from 0 up to, but not including, 1. Seed 7 becomes
    // 1025555898, shifted 4006077, so about 0.239.
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / double(1 << 24);
    }
    // Each call moves the sequence on, so adding or removing one changes everything drawn later
    // from the same Scatter.
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    quint32 m_state;
};

// The turn moves the land sideways, in units of the globe's radius, so one drawing can show
// different sides. Stars and land have separate sequences, so changing the stars leaves the land
// alone.
void drawEarth(QPainter &p, QSizeF size, double turn)
{
    p.fillRect(QRectF(QPointF(), size), QColor(8, 10, 24));
    Scatter stars(7);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(255, 255, 255, int(stars.between(80, 255))));
        p.drawEllipse(QPointF(stars.between(0, size.width()), stars.between(0, size.height())), 0.6, 0.6);
    }
    const double radius = std::min(size.width(), size.height()) * 0.42;
    const QPointF centre(size.width() / 2, size.height() / 2);
    // The gradient starts up and to the left of the centre, so the light seems to come from there
    // and the far rim is darkest.
    QRadialGradient sea(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    sea.setColorAt(0, QColor(90, 150, 230));
    sea.setColorAt(1, QColor(10, 40, 110));
    p.setBrush(sea);
    p.drawEllipse(centre, radius, radius);

    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    // Land and clouds may reach past the rim; the clip cuts them off at the globe.
    p.setClipPath(globe);
    Scatter land(11);
    for (int i = 0; i < 9; ++i) {
        // Adding 3 keeps the value positive for fmod, and the wrap brings land that leaves on the
        // right back on the left. A draw of 0.6 with turn 0.7 gives 4.3, then 0.3, then -0.7; with
        // turn 0 it stays 0.6.
        const double x = centre.x() + radius * (std::fmod(land.between(-1, 1) + turn + 3, 2) - 1);
        const double y = centre.y() + radius * land.between(-0.8, 0.8);
        p.setBrush(QColor(int(land.between(60, 120)), int(land.between(120, 160)), 60));
        p.drawEllipse(QPointF(x, y), radius * land.between(0.12, 0.35), radius * land.between(0.08, 0.22));
    }
    // Partly transparent white, so the land shows through the clouds.
    p.setBrush(QColor(255, 255, 255, 150));
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(centre.x() + radius * land.between(-0.8, 0.8),
                          centre.y() + radius * land.between(-0.9, 0.9)),
            radius * land.between(0.2, 0.5), radius * 0.05);
    p.setClipping(false);
}

void drawFirework(QPainter &p, QSizeF size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(2, 2, 20));
    sky.setColorAt(1, QColor(30, 20, 60));
    p.fillRect(QRectF(QPointF(), size), sky);
    Scatter burst(23);
    const QColor colours[]
        = { QColor(255, 80, 80), QColor(255, 220, 90), QColor(120, 200, 255), QColor(180, 255, 140) };
    for (int b = 0; b < 5; ++b) {
        const QPointF centre(burst.between(0.2, 0.8) * size.width(), burst.between(0.1, 0.6) * size.height());
        const double reach = burst.between(0.15, 0.3) * size.width();
        // There are five bursts and four colours, so the last burst repeats the first colour.
        const QColor colour = colours[b % 4];
        for (int ray = 0; ray < 28; ++ray) {
            // Rays stand about 0.224 radians apart. The shift of at most 0.05 is under half of
            // that, so neighbours never change places.
            const double angle = ray * 2 * M_PI / 28 + burst.between(-0.05, 0.05);
            const QPointF end
                = centre + QPointF(std::cos(angle), std::sin(angle)) * reach * burst.between(0.7, 1.0);
            // Gradient points are picture coordinates, so every ray needs its own, faint at the
            // centre and full at the tip.
            QLinearGradient trail(centre, end);
            trail.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 30));
            trail.setColorAt(1, colour);
            p.setPen(QPen(QBrush(trail), 1.5));
            p.drawLine(centre, end);
            // The spark is filled without an outline; the next ray sets its pen again.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(end, 1.2, 1.2);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 5, 10));
    Scatter town(5);
    // Buildings are 24 wide and the steps run from 14 to 30, so some overlap and others leave a
    // gap of up to 6. The height of 100 exceeds the tallest visible part, 80, so the lower edges
    // fall outside the picture.
    for (double x = 0; x < size.width(); x += town.between(14, 30))
        p.drawRect(QRectF(x, size.height() - town.between(25, 80), 24, 100));
}

void drawFish(QPainter &p, QSizeF size)
{
    QLinearGradient water(0, 0, 0, size.height());
    water.setColorAt(0, QColor(60, 160, 210));
    water.setColorAt(1, QColor(10, 60, 120));
    p.fillRect(QRectF(QPointF(), size), water);
    const double w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 30));
    QPainterPath tail;
    // The tail's point lies at 0.28 of the width, inside the body, which begins at 0.24. Drawing
    // the body afterwards hides the joint.
    tail.moveTo(w * 0.28, h * 0.5);
    tail.lineTo(w * 0.1, h * 0.25);
    tail.lineTo(w * 0.1, h * 0.75);
    tail.closeSubpath();
    p.drawPath(tail);
    p.drawEllipse(QPointF(w * 0.52, h * 0.5), w * 0.28, h * 0.26);
    p.setBrush(Qt::white);
    // The stripes are short enough to stay within the body's outline at both positions, so no clip
    // is needed.
    for (double x : { 0.45, 0.58 })
        p.drawRect(QRectF(w * x, h * 0.28, w * 0.035, h * 0.44));
    p.drawEllipse(QPointF(w * 0.7, h * 0.44), h * 0.06, h * 0.06);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(w * 0.71, h * 0.44), h * 0.03, h * 0.03);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 240, 255), 1));
    // The bubbles rise as they grow: the first has radius 2 at 0.35 of the height, the last radius
    // 5 at 0.11.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(w * 0.86 + i * 3, h * (0.35 - i * 0.08)), 2.0 + i, 2.0 + i);
}

void drawLeopard(QPainter &p, QSizeF size)
{
    p.fillRect(QRectF(QPointF(), size), QColor(214, 164, 74));
    Scatter spots(31);
    p.setPen(Qt::NoPen);
    const double step = size.width() / 8;
    // Both loops run past the far edges, because a spot may shift by a third of a step and would
    // otherwise leave the border bare.
    for (double y = step / 2; y < size.height() + step; y += step * 0.9) {
        for (double x = step / 2; x < size.width() + step; x += step) {
            const QPointF at(x + spots.between(-step / 3, step / 3), y + spots.between(-step / 3, step / 3));
            const double r = step * spots.between(0.28, 0.38);
            p.setBrush(QColor(45, 30, 15));
            p.drawEllipse(at, r, r * 0.85);
            // The lighter, smaller ellipse over the dark one turns each spot into a ring.
            p.setBrush(QColor(170, 110, 40));
            p.drawEllipse(at, r * 0.55, r * 0.45);
        }
    }
}

// Paints from back to front: table, plate, cake, icing, candles. The cake covers the plate's rear
// rim and so seems to stand on it.
void drawCake(QPainter &p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    p.fillRect(QRectF(QPointF(), size), QColor(250, 238, 220));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 60));
    p.drawRect(QRectF(0, h * 0.85, w, h * 0.15));
    p.setBrush(QColor(230, 230, 235));
    p.drawEllipse(QPointF(w / 2, h * 0.85), w * 0.42, h * 0.06);
    p.setBrush(QColor(120, 70, 40));
    p.drawRoundedRect(QRectF(w * 0.15, h * 0.5, w * 0.7, h * 0.33), 4, 4);
    p.setBrush(QColor(250, 170, 200));
    // The icing starts above the cake and overlaps its top, hiding the rounded upper corners.
    p.drawRoundedRect(QRectF(w * 0.15, h * 0.46, w * 0.7, h * 0.1), 4, 4);
    p.drawRect(QRectF(w * 0.15, h * 0.64, w * 0.7, h * 0.05));
    for (int i = 0; i < 5; ++i) {
        // Places the candles at 0.25, 0.375, 0.5, 0.625 and 0.75 of the width, even about the
        // middle. Each ends at 0.46 of the height, where the icing begins.
        const double x = w * (0.25 + i * 0.125);
        p.setBrush(QColor(90, 160, 230));
        p.drawRect(QRectF(x - 2, h * 0.28, 4, h * 0.18));
        p.setBrush(QColor(255, 190, 40));
        p.drawEllipse(QPointF(x, h * 0.23), 3, 5);
    }
}

void drawSunflower(QPainter &p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(110, 170, 240));
    sky.setColorAt(1, QColor(200, 230, 255));
    p.fillRect(QRectF(QPointF(), size), sky);
    p.setPen(QPen(QColor(50, 120, 40), w * 0.06));
    // The stem starts below the flower's centre, where the disc drawn later covers its end.
    p.drawLine(QPointF(w / 2, h * 0.35), QPointF(w / 2, h));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 50));
    p.drawEllipse(QPointF(w * 0.35, h * 0.7), w * 0.16, h * 0.04);
    p.drawEllipse(QPointF(w * 0.66, h * 0.58), w * 0.16, h * 0.04);
    const QPointF centre(w / 2, h * 0.3);
    const double radius = w * 0.38;
    p.setBrush(QColor(250, 200, 20));
    for (int i = 0; i < 18; ++i) {
        // Without save and restore, the moves and rotations would add up from petal to petal.
        // Eighteen petals at 20 degrees make the full circle.
        p.save();
        p.translate(centre);
        p.rotate(i * 20);
        // A petal reaches from 0.18 to 1.02 of the radius; the disc of 0.38 covers the inner ends.
        p.drawEllipse(QPointF(radius * 0.6, 0), radius * 0.42, radius * 0.13);
        p.restore();
    }
    p.setBrush(QColor(90, 50, 20));
    p.drawEllipse(centre, radius * 0.38, radius * 0.38);
    p.setBrush(QColor(60, 30, 10));
    for (int i = 0; i < 60; ++i) {
        // Each seed turns about 137.5 degrees further, and the square root spreads them evenly
        // over the area instead of crowding the middle. The largest distance stays below 0.34 of
        // the radius, inside the disc.
        const double angle = i * 2.39996, r = radius * 0.34 * std::sqrt(i / 60.0);
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * r, 1.2, 1.2);
    }
}

void drawCrane(QPainter &p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(230, 240, 250));
    sky.setColorAt(1, QColor(150, 190, 220));
    p.fillRect(QRectF(QPointF(), size), sky);
    p.fillRect(QRectF(0, h * 0.82, w, h * 0.18), QColor(70, 120, 160));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    // The legs come before the body, which hides their tops, and end below the waterline at 0.82
    // of the height.
    p.drawLine(QPointF(w * 0.45, h * 0.6), QPointF(w * 0.42, h * 0.9));
    p.drawLine(QPointF(w * 0.52, h * 0.6), QPointF(w * 0.56, h * 0.9));
    QPainterPath neck;
    neck.moveTo(w * 0.6, h * 0.5);
    neck.cubicTo(w * 0.75, h * 0.4, w * 0.6, h * 0.25, w * 0.68, h * 0.15);
    // No brush has been set yet, so the neck is drawn as a line; with a brush, Qt would also fill
    // the open curve.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    p.setPen(QPen(QColor(230, 180, 60), 1.5));
    p.drawLine(QPointF(w * 0.7, h * 0.15), QPointF(w * 0.85, h * 0.17));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.48, h * 0.52), w * 0.2, h * 0.1);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(w * 0.3, h * 0.54), w * 0.08, h * 0.05);
    p.setBrush(QColor(210, 30, 30));
    p.drawEllipse(QPointF(w * 0.68, h * 0.14), 2.5, 2.5);
}

// The size is in pixels and is also what the drawing function receives. std::function accepts both
// plain functions and the lambdas that fix the earth's turn.
struct Picture {
    const char *name;
    QSize size;
    std::function<void(QPainter &, QSizeF)> draw;
};

} // namespace

// Returns 2 for a wrong argument count and 1 when the folder or a picture cannot be made, so a
// build step can stop. The first failed picture ends the run; those already written stay.
int main(int argc, char *argv[])
{
    // No text is drawn, so a core application is enough for painting on a QImage.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: makepictures <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        err << "cannot make the folder " << folder.path() << "\n";
        return 1;
    }
    // Each at the largest size a template shows it; the browser scales it down where a page wants less.
    const Picture pictures[] = {
        { "earth.jpg", QSize(224, 217), [](QPainter &p, QSizeF s) { drawEarth(p, s, 0.0); } },
        { "earth2.jpg", QSize(88, 85), [](QPainter &p, QSizeF s) { drawEarth(p, s, 0.7); } },
        { "Firework.jpg", QSize(290, 473), drawFirework },
        { "Fish.jpg", QSize(188, 103), drawFish },
        { "Leopard.jpg", QSize(129, 89), drawLeopard },
        { "Cake.jpg", QSize(131, 100), drawCake },
        { "Sunflowr.jpg", QSize(178, 283), drawSunflower },
        { "Crane.jpg", QSize(95, 114), drawCrane },
    };
    for (const Picture &picture : pictures) {
        QImage image(picture.size, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is written. A new painter for each
            // picture also keeps pen, brush and clip from carrying over.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.draw(painter, QSizeF(picture.size));
        }
        const QString path = folder.filePath(QString::fromLatin1(picture.name));
        QImageWriter writer(path, "jpeg");
        writer.setQuality(90);
        if (!writer.write(image)) {
            err << "cannot write " << path << ": " << writer.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
