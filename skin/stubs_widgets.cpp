#include "skin/tskinbutton.h"
#include "skin/tskincheckbox.h"
#include "skin/tskinform.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"
#include "skin/tskinwindowdrag.h"

#include <QMouseEvent>

bool TSkinWindowDrag::press(QWidget *, QMouseEvent *)
{
    return false;
}
bool TSkinWindowDrag::move(QWidget *, QMouseEvent *)
{
    return false;
}

TSkinForm::TSkinForm(QWidget *parentForm) : QWidget(parentForm) {}
TSkinForm::~TSkinForm() = default;
void TSkinForm::SetParent(QWidget *) {}
void TSkinForm::SetGraphicName(const QString &) {}
void TSkinForm::SetMaskColor(TColor) {}
void TSkinForm::SetEngine(TSkinEngine *) {}
TSkinGraphic *TSkinForm::FindGraphic(const QString &) const
{
    return nullptr;
}
void TSkinForm::SetBounds(int, int, int, int) {}
void TSkinForm::Loaded() {}
void TSkinForm::RefreshSkin() {}
void TSkinForm::RebuildShape() {}
void TSkinForm::Fit() {}
QList<QRect> TSkinForm::ScanMask(const QImage &, TColor, QPoint)
{
    return {};
}
QImage TSkinForm::FaceImage(const QRect &) const
{
    return {};
}
QList<TSkinSkinGraphicControl *> TSkinForm::SkinnedControls() const
{
    return {};
}
void TSkinForm::paintEvent(QPaintEvent *) {}
void TSkinForm::mousePressEvent(QMouseEvent *) {}
void TSkinForm::mouseMoveEvent(QMouseEvent *) {}
void TSkinForm::mouseReleaseEvent(QMouseEvent *) {}
void TSkinForm::mouseDoubleClickEvent(QMouseEvent *) {}
void TSkinForm::applyShape() {}
void TSkinForm::attach(QWidget *) {}

TSkinSkinGraphicControl::TSkinSkinGraphicControl(QWidget *parent) : QWidget(parent) {}
TSkinSkinGraphicControl::~TSkinSkinGraphicControl() = default;
void TSkinSkinGraphicControl::SetParent(QWidget *) {}
void TSkinSkinGraphicControl::SetCursorTracking(bool) {}
void TSkinSkinGraphicControl::SetCursor(const QCursor &) {}
void TSkinSkinGraphicControl::SetBounds(int, int, int, int) {}
void TSkinSkinGraphicControl::Fit() {}
void TSkinSkinGraphicControl::Redraw() {}
QImage TSkinSkinGraphicControl::Background()
{
    return {};
}
void TSkinSkinGraphicControl::trackCursor(bool) {}
void TSkinSkinGraphicControl::defaultCursor() {}
bool TSkinSkinGraphicControl::loading() const
{
    return false;
}
QImage TSkinSkinGraphicControl::lookUp(const QString &) const
{
    return {};
}
void TSkinSkinGraphicControl::MaskedCopy(QImage &, const QPoint &, const QImage &, const QRect &,
                                         TColor)
{
}
void TSkinSkinGraphicControl::paintEvent(QPaintEvent *) {}
void TSkinSkinGraphicControl::mouseDoubleClickEvent(QMouseEvent *) {}
void TSkinSkinGraphicControl::attach(QWidget *) {}

TSkinButton::TSkinButton(QWidget *parent) : TSkinSkinGraphicControl(parent) {}
void TSkinButton::SetGraphicName(const QString &) {}
void TSkinButton::SetMaskColor(TColor) {}
void TSkinButton::SetStyle(TSkinButtonStyle) {}
void TSkinButton::SetDown(bool) {}
int TSkinButton::FrameIndex() const
{
    return 0;
}
bool TSkinButton::HitTest(int, int) const
{
    return true;
}
void TSkinButton::UpdateGraphic(bool) {}
QSize TSkinButton::forcedSize(const QSize &a) const
{
    return a;
}
void TSkinButton::paintFace(QImage &) {}
void TSkinButton::mousePressEvent(QMouseEvent *) {}
void TSkinButton::mouseMoveEvent(QMouseEvent *) {}
void TSkinButton::mouseReleaseEvent(QMouseEvent *) {}
void TSkinButton::leaveEvent(QEvent *) {}
void TSkinButton::changeEvent(QEvent *) {}

TSkinCheckBox::TSkinCheckBox(QWidget *parent) : TSkinSkinGraphicControl(parent) {}
void TSkinCheckBox::SetGraphicName(const QString &) {}
void TSkinCheckBox::SetMaskColor(TColor) {}
void TSkinCheckBox::SetState(TSkinCheckBoxState) {}
void TSkinCheckBox::SetSpacing(int) {}
void TSkinCheckBox::SetCaption(const QString &) {}
int TSkinCheckBox::FrameIndex() const
{
    return 0;
}
bool TSkinCheckBox::HitTest(int, int) const
{
    return false;
}
void TSkinCheckBox::Toggle() {}
void TSkinCheckBox::UpdateGraphic(bool) {}
QSize TSkinCheckBox::forcedSize(const QSize &a) const
{
    return a;
}
void TSkinCheckBox::paintFace(QImage &) {}
void TSkinCheckBox::mousePressEvent(QMouseEvent *) {}
void TSkinCheckBox::mouseMoveEvent(QMouseEvent *) {}
void TSkinCheckBox::mouseReleaseEvent(QMouseEvent *) {}
void TSkinCheckBox::leaveEvent(QEvent *) {}
void TSkinCheckBox::changeEvent(QEvent *) {}
QRect TSkinCheckBox::indicatorPlace() const
{
    return {};
}

TSkinSlider::TSkinSlider(QWidget *parent) : TSkinSkinGraphicControl(parent) {}
void TSkinSlider::SetGraphicName(const QString &) {}
void TSkinSlider::SetMaskColor(TColor) {}
void TSkinSlider::SetMinValue(int) {}
void TSkinSlider::SetMaxValue(int) {}
void TSkinSlider::SetPosition(int) {}
void TSkinSlider::SetDirection(TSkinSliderDirection) {}
QSize TSkinSlider::ThumbSize() const
{
    return {};
}
QRect TSkinSlider::ThumbRect() const
{
    return {};
}
int TSkinSlider::Travel() const
{
    return 0;
}
int TSkinSlider::ValueToPixel(int) const
{
    return 0;
}
int TSkinSlider::PixelToValue(int) const
{
    return 0;
}
void TSkinSlider::SetFromPixel(int) {}
void TSkinSlider::UpdateGraphic(bool) {}
void TSkinSlider::paintFace(QImage &) {}
void TSkinSlider::mousePressEvent(QMouseEvent *) {}
void TSkinSlider::mouseMoveEvent(QMouseEvent *) {}
void TSkinSlider::mouseReleaseEvent(QMouseEvent *) {}
void TSkinSlider::changeEvent(QEvent *) {}

TSkinImageText::TSkinImageText(QWidget *parent) : TSkinSkinGraphicControl(parent) {}
void TSkinImageText::SetGraphicName(const QString &) {}
void TSkinImageText::SetLayout(const QString &) {}
void TSkinImageText::SetSpacing(int) {}
void TSkinImageText::SetMaskColor(TColor) {}
void TSkinImageText::SetText(const QString &) {}
int TSkinImageText::CellWidth() const
{
    return 0;
}
void TSkinImageText::UpdateGraphic(bool) {}
void TSkinImageText::paintFace(QImage &) {}
void TSkinImageText::mousePressEvent(QMouseEvent *) {}
void TSkinImageText::mouseMoveEvent(QMouseEvent *) {}
void TSkinImageText::mouseReleaseEvent(QMouseEvent *) {}
