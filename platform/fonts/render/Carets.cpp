/*
 * Turns the shaped glyphs of a line into one caret x for each text position. Within a run, glyphs
 * are merged into clusters, and a cluster's width is split evenly among the positions it covers. A
 * last pass gives positions no cluster reached the x of the caret before them.
 */
#include "Carets.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace glyphdeck::render {

double RunEnd(const TGlyphRun& run) {
  return run.Text.RightToLeft ? run.X : run.X + run.Advance;
}

std::vector<double> CaretsOf(const TShapedLine& line) {
  const int size = static_cast<int>(line.Text.size());
  // NAN marks a position that has no caret yet.
  std::vector<double> carets(static_cast<std::size_t>(size) + 1, NAN);
  for (const TGlyphRun& run : line.Runs) {
    // Each cluster's extent, by the cluster's first text position.
    std::map<int, std::pair<double, double>> clusters;
    for (const TShapedGlyph& glyph : run.Glyphs) {
      const double left = run.X + glyph.Pen;
      const double right = left + glyph.Advance;
      auto [extent, made] = clusters.try_emplace(glyph.Cluster, left, right);
      if (!made)
        extent->second = {std::min(extent->second.first, left),
                          std::max(extent->second.second, right)};
    }
    const int runEnd = run.Text.Start + run.Text.Length;
    for (auto cluster = clusters.begin(); cluster != clusters.end(); ++cluster) {
      const int first = std::clamp(cluster->first, 0, size);
      const auto next = std::next(cluster);
      // The map is sorted, so the next key ends this cluster whatever order the glyphs came in.
      const int last = std::clamp(next == clusters.end() ? runEnd : next->first, first, size);
      const auto [left, right] = cluster->second;
      for (int at = first; at < last; ++at) {
        // A cluster from 10 to 40 over three positions gives 10, 20, 30 left to right and 40, 30,
        // 20 right to left.
        const double share = (right - left) * (at - first) / (last - first);
        carets[static_cast<std::size_t>(at)] = run.Text.RightToLeft ? right - share : left + share;
      }
    }
    if (runEnd == size)
      carets[static_cast<std::size_t>(size)] = RunEnd(run);
  }
  double previous = 0;
  for (double& caret : carets) {
    if (std::isnan(caret))
      caret = previous;
    previous = caret;
  }
  return carets;
}

}  // namespace glyphdeck::render
