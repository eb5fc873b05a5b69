#pragma once

namespace quantivo {

// Qt's AT-SPI bridge lets EditableText change a text that reports itself
// read-only (a memo's text is rewritten, a read-only edit box is asked to
// change and answers that it did) and answers True to every change. Once
// the bridge has published its objects on the accessibility bus, this
// comes before it: a change asked of a read-only text is refused and
// answered False, and every other message goes on to the bridge. Called
// once the bridge is started, and again, by itself, whenever the bridge
// turns active later.
void GuardReadOnlyTexts();

}  // namespace quantivo
