#pragma once
#include "app/resource_model.h"
#include "control/platform.h"

#include <QDialog>

#include <map>

// A modal dialog built from its resource with real widgets: QLineEdit, QCheckBox, QRadioButton,
// QComboBox, QLabel, QGroupBox and QPushButton, placed where the resource says. It mirrors the control
// model of a TDialog: check boxes and radio buttons as Checked 0 or 1, edits and labels as Text, a combo
// box as its Items with the selected index in Checked (-1 for none) and the selected item in Text.
// Button 1 is OK and closes only when CanClose agrees; button 2 and Esc cancel.
class TResourceDialog : public QDialog {
  public:
    TResourceDialog(const TDialogResource& resource, QWidget* parent);

    // SetupWindow, show, and on OK CanClose; IdOk or IdCancel. Controls of the resource that the model
    // lacks are added first with the resource's text and state.
    int Execute(TDialog& dialog);

    // The widgets take the model's values; controls missing from either side are left alone.
    void ShowControls(const std::map<int, TControlState>& controls);
    // The model takes the widgets' values.
    void ReadControls(std::map<int, TControlState>& controls) const;
    QWidget* Control(int id) const;

    // The model entries a resource gives its controls before SetupWindow runs.
    static void SeedControls(const TDialogResource& resource, std::map<int, TControlState>& controls);

  private:
    QWidget* CreateControl(const TControlResource& control);
    void ButtonPressed(int id);
    void ControlClicked(int id);
    void SetRadioStates(const std::map<int, TControlState>& controls);

    const TDialogResource& Resource;
    std::map<int, QWidget*> Widgets;
    TDialog* Model = nullptr;
};
