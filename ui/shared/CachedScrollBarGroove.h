// A scroll bar whose groove is drawn from a picture kept while its size and look stay. The
// style fills the groove with gradients and lines span by span, each fill handed to Qt's
// thread pool; that costs more than a page of list rows at every move of the slider, and four
// times as much at twice the scale. The slider and the arrows are drawn as always, on top.
#pragma once

class QScrollBar;

namespace glyphdeck {

// Has the bar drawn with its groove kept, in the application's style.
void CacheScrollBarGroove(QScrollBar& bar);

}  // namespace glyphdeck
