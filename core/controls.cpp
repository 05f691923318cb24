// Clickable labels and painted frames.
#include "core/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a click, but every press, of any button, is reported through pressed.
    armed = event->button() == Qt::LeftButton;
    emit pressed(event->button());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press that began here and a left release inside the label; releasing
    // after dragging outside clicks nothing.
    const bool click =
        armed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Disarmed on every release, so a later release with no fresh press here cannot click.
    armed = false;
    if (click) emit clicked();
    event->accept();
}

// The second press of a double click is still a press (two quick right clicks turn a tile
// twice), but its release is no second click: a double click on the banner must not go on to
// start a game on the label that lies beneath it.
void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    armed = false;
    emit pressed(event->button());
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    event->accept();
}

namespace {

// Presents the label to assistive technology as a push button, named by its visible text when no
// accessible name is set.
class ButtonLabelAccessible : public QAccessibleWidget
{
  public:
    explicit ButtonLabelAccessible(ButtonLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return own;
    }
    QStringList actionNames() const override
    {
        // The press action is offered first, ahead of whatever actions the widget itself has.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // The press action emits clicked directly, and only while the label is enabled; any other
        // action goes to the base class.
        if (name == pressAction() && widget()->isEnabled())
            emit static_cast<ButtonLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *buttonLabelAccessible(const QString &key, QObject *object)
{
    // Returns null for every other key, so other factories or Qt's defaults handle those objects.
    if (key == QLatin1String("ButtonLabel"))
        return new ButtonLabelAccessible(static_cast<ButtonLabel *>(object));
    return nullptr;
}

} // namespace

ButtonLabel::ButtonLabel(QWidget *parent) : ClickLabel(parent)
{
    // The static local runs its lambda once, so the factory is installed on the first ButtonLabel
    // made and never again.
    static const bool installed = [] {
        QAccessible::installFactory(buttonLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

Shape::Shape(Kind kind, const QColor &fill, QWidget *parent)
    : QWidget(parent), kind(kind), colour(fill)
{
    // Mouse events pass through the frame to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setOutline(const QColor &c, int width)
{
    colour = c;
    outlineWidth = width;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind == Kind::RoundedRectangle);
    QRectF r = rect();
    if (outlineWidth > 0) {
        // The rectangle is inset by half the pen width so the stroke stays inside the widget: a
        // width of 4 insets 2 on each side.
        const qreal half = outlineWidth / 2.0;
        r.adjust(half, half, -half, -half);
        p.setPen(QPen(colour, outlineWidth));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
    }
    if (kind == Kind::RoundedRectangle)
        p.drawRoundedRect(r, 10, 10);
    else
        p.drawRect(r);
}

RowLabel::RowLabel(QWidget *parent) : QLabel(parent) {}

void RowLabel::paintEvent(QPaintEvent *)
{
    QTextLayout layout(text(), font(), this);
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    const QRect room = contentsRect();
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Without a valid line there is nothing to draw, and the layout is still ended.
    if (!line.isValid()) {
        layout.endLayout();
        return;
    }
    line.setLineWidth(room.width());
    // The line's top is where the label's own face puts it; the taller ascent of a face that
    // stands in for a character moves nothing.
    const qreal ownAscent = QFontMetricsF(font()).ascent();
    // Vertical placement uses the label's own font height: in a room 30 high with a font 20 high,
    // centring sets the top at 5.
    qreal top = 0;
    if (alignment() & Qt::AlignBottom)
        top = room.height() - QFontMetricsF(font()).height();
    else if (alignment() & Qt::AlignVCenter)
        top = (room.height() - QFontMetricsF(font()).height()) / 2;
    // This puts the baseline at top plus the label's own ascent: with an own ascent of 15 and a
    // line ascent of 18, the line starts 3 above top and its baseline still falls at top plus 15.
    line.setPosition(QPointF(0, top + ownAscent - line.ascent()));
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    // Drawing starts at the contents rectangle's corner, so the label's margins are kept.
    layout.draw(&painter, room.topLeft());
}
