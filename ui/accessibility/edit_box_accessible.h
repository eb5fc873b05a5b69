#pragma once

class QAccessibleInterface;

namespace toolkit {

class EditBox;

// The accessible interface of an editable text for an edit box of ours, as
// a line edit has, so that screen readers read, edit and follow it.
QAccessibleInterface* MakeEditBoxAccessible(EditBox* box);

}  // namespace toolkit
