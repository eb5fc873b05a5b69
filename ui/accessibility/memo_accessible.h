#pragma once

class QAccessibleInterface;
class QPlainTextEdit;

namespace toolkit {

// The accessible interface of a read-only memo: its text read in
// characters, with the same answers around an offset as the edit boxes
// give (Qt 6.4's own give the piece at the offset for the one before or
// after it), and no way to change it.
QAccessibleInterface* MakeMemoAccessible(QPlainTextEdit* memo);

}  // namespace toolkit
