#pragma once
// The town's welcome window: into the square, the town's description, the
// town view, back to the title, and the town's video clip.

#include <string>

#include "runtime/form.h"

namespace town {

class CityScreenForm : public rt::Form {
public:
    CityScreenForm();
    rt::Label Label1{this, "Label1"};       // the greeting
    rt::Label Label2{this, "Label2"};       // how to watch the clip
    rt::Button Command1{this, "Command1"};  // Go  To Vivadevizu
    rt::Button Command2{this, "Command2"};  // About This Town
    rt::Button Command5{this, "Command5"};  // View This Town
    rt::Button Command3{this, "Command3"};  // &Cancel
    rt::MediaClip OLE1{this, "OLE1"};       // the video clip's icon
    rt::Label Label3{this, "Label3"};       // "View AVI"

protected:
    rt::FormDesign design() const override;
};

CityScreenForm& CityScreen();

// What "About This Town" tells.
extern const std::string kTownDescription;

}  // namespace town
