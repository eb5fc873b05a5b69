/*
 * Links the windows both ways: the secondary windows receive the main one, which gets plain
 * pointers while the unique_ptrs here keep ownership.
 */
#include "ui/windows/program_windows.h"

ProgramWindows::ProgramWindows() {
    main_ = std::make_unique<MainWindow>();
    texts_ = std::make_unique<TextsWindow>();
    texts_->SetMainWindow(main_.get());
    about_ = std::make_unique<AboutWindow>();
    about_->SetMainWindow(main_.get());
    main_->SetSecondaryWindows(texts_.get(), about_.get());
}

ProgramWindows::~ProgramWindows() {
    about_.reset();
    texts_.reset();
    main_.reset();
}
