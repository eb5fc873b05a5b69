#pragma once

#include <string_view>

namespace quantivo {

// A list of texts with at most one selected entry: what the main window
// loads the catalogue into. The list controls implement it.
class TextList {
public:
    virtual ~TextList() = default;
    virtual void Clear() = 0;
    virtual void Append(std::string_view text) = 0;
    virtual void Select(int index) = 0;
    virtual int SelectedIndex() const = 0;  // -1 with no selection
};

}  // namespace quantivo
