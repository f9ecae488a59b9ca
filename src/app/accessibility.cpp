// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility.h"

#include "app/board_accessible.h"
#include "app/board_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

namespace quilmo {

namespace {

// The main window's client area, without the solver's move counter: the line beside it carries
// the whole text of the solver's progress.
class ClientArea final : public QAccessibleWidget {
public:
    explicit ClientArea(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    // The child list is built afresh on each call, and the three child methods share it, so their
    // counts and indexes agree as widgets come and go.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = children();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A child that is not a widget, or that children() leaves out, gets -1 as well, since the
        // list does not hold it.
        if (!child || !child->object()) return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // Keeps direct child widgets only, without separate windows and the two named widgets. Indexes
    // count what is left: for a, solcL, b the result is a at 0 and b at 1.
    QList<QWidget*> children() const {
        QList<QWidget*> list;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && child->objectName() != QLatin1String("solcL") &&
                child->objectName() != QLatin1String("imFocus"))
                list.append(child);
        }
        return list;
    }
};

// A tile-count cell of the best-time dialog: a button while the dialog is opened for editing
// (it then takes the focus), plain text otherwise.
class TileCountCell final : public QAccessibleWidget {
public:
    explicit TileCountCell(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    // Read from the focus policy on each call, so the role follows TileCountLabel::setTakesKeys
    // with nothing to update here.
    QAccessible::Role role() const override {
        return widget()->focusPolicy() == Qt::NoFocus ? QAccessible::StaticText
                                                      : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins; without one, the text shown in the cell is
        // its name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("text").toString();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Button) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        // The role is tested again because a screen reader may act on a list of actions it fetched
        // before editing ended. The method is called by its name, so renaming it would still
        // compile and then fail at run time.
        if (name == pressAction() && role() == QAccessible::Button)
            QMetaObject::invokeMethod(widget(), "press");
        else
            QAccessibleWidget::doAction(name);
    }
};

// Qt asks with the object's own class name first and then with those of its base classes. Null
// means "not handled here" and lets Qt go on looking.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("quilmo::BoardWidget"))
        return makeBoardAccessible(static_cast<BoardWidget*>(widget));
    if (className == QLatin1String("quilmo::ImageView"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("quilmo::BestTimesDialog"))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("quilmo::PictureWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("quilmo::TileCountLabel")) return new TileCountCell(widget);
    // Other widgets arrive here under their base class name too, so the object name must pick out
    // the one client area.
    if (className == QLatin1String("QWidget") && widget->objectName() == QLatin1String("client"))
        return new ClientArea(widget);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The initialiser of a local static runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace quilmo
