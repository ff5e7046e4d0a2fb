#pragma once
// Drives the real widgets the way a user would, for tests of the window on the offscreen platform:
// clicks in picture pixels, keys, menu commands, and answers to the modal dialogs and context menus the
// program opens (each answer is armed before the call that opens the dialog).
#include "modal_helper.h"
#include "qt/main_window.h"
#include "qt/menu_builder.h"
#include "qt/resource_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace gui {

// A click of a mouse button on a pixel of the 640 x 416 picture.
inline void ClickPicture(TQtMainWindow& window, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    TPictureCanvas& canvas = window.Canvas();
    QTest::mouseClick(&canvas, button, {}, canvas.WidgetPoint(QPoint(x, y)).toPoint());
}

inline void PressKey(TQtMainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(&window.Canvas(), key, modifiers);
}

// Opens the menu that holds the command, so its enablers run, and clicks the item. False when the item
// is greyed (nothing is sent then) or missing.
inline bool ChooseMenuCommand(TQtMainWindow& window, int id) {
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (ActionCommand(action) != id) continue;
            menu->popup(QPoint(0, 0));
            if (!QTest::qWaitForWindowExposed(menu)) return false;
            bool enabled = action->isEnabled();
            if (enabled) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            menu->hide();
            return enabled;
        }
    }
    return false;
}

// What a message box showed.
struct TShownBox {
    std::string Text;
    std::string Caption;
    bool Shown = false;
};

// Answers the next message box with a button; the box's text and caption land in the result.
inline std::shared_ptr<TShownBox> AnswerMessageBox(QMessageBox::StandardButton press) {
    auto shown = std::make_shared<TShownBox>();
    WhenModalShown([shown, press](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << "expected a message box";
        *shown = {box->text().toStdString(), box->windowTitle().toStdString(), true};
        ASSERT_NE(box->button(press), nullptr) << "the box has no such button";
        box->button(press)->click();
    });
    return shown;
}

// Types a file name into the next file chooser and confirms it; an empty name cancels.
inline void AnswerFileChooser(const std::string& name) {
    WhenModalShown([name](QWidget* widget) {
        auto* chooser = qobject_cast<QFileDialog*>(widget);
        ASSERT_NE(chooser, nullptr) << "expected a file chooser";
        if (name.empty()) {
            chooser->reject();
            return;
        }
        auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(QString::fromStdString(name));
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Control helpers for the body of AnswerDialog.
inline void Press(TResourceDialog& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.Control(id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}
inline void Type(TResourceDialog& dialog, int id, const std::string& text) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
    ASSERT_NE(edit, nullptr) << "no edit " << id;
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
}
inline std::string Text(TResourceDialog& dialog, int id) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
    return edit ? edit->text().toStdString() : std::string();
}
inline bool Ticked(TResourceDialog& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(dialog.Control(id));
    return button && button->isChecked();
}
inline void Select(TResourceDialog& dialog, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(id));
    ASSERT_NE(combo, nullptr) << "no combo box " << id;
    combo->setCurrentIndex(index);
}

// Runs 'act' on the next dialog built from the resources, once it is up.
inline void AnswerDialog(std::function<void(TResourceDialog&)> act, QWidget* ignore = nullptr) {
    WhenModalShown(
        [act](QWidget* widget) {
            auto* dialog = dynamic_cast<TResourceDialog*>(widget);
            ASSERT_NE(dialog, nullptr) << "expected a resource dialog";
            act(*dialog);
        },
        ignore);
}

// Picks the item with the command id from the next context menu. A greyed or missing item cannot be
// picked: the menu is dismissed instead, as it is for id 0.
inline void ChooseContextItem(int id) {
    WhenPopupShown([id](QWidget* widget) {
        auto* menu = qobject_cast<QMenu*>(widget);
        ASSERT_NE(menu, nullptr) << "expected a context menu";
        for (QAction* action : menu->actions()) {
            if (id != 0 && ActionCommand(action) == id && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

} // namespace gui
