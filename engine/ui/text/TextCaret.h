#pragma once
// Where a text-entry caret goes in laid-out text, in the text's own space (canvas units). Indices
// count characters (code points, markup taken out): caret i stands before character i, and the
// caret after a line's last character is that line's end index.
#include "engine/ui/text/TextLayout.h"

namespace engine {

// The x of caret `index` on the line that holds it (the first such line when a wrap puts it at the
// end of one line and the start of the next); an index past the text is taken as its end.
float CaretX(const TextLayout& layout, int index);
// The caret on line `line` nearest to x: the nearer edge of the character under x, the line's ends
// beyond them. 0 when nothing is laid out.
int CaretIndexAtX(const TextLayout& layout, float x, int line = 0);

}  // namespace engine
