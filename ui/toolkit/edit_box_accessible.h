#pragma once

namespace toolkit {

// Gives every edit box of ours the accessible interface of an editable
// text, as a line edit has, so that screen readers read, edit and follow
// it. Safe to call more than once.
void InstallEditBoxAccessibility();

}  // namespace toolkit
