#include "app/characters/internal/handwriting_templates.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "app/characters/stroke_medians.h"

namespace modian {

HandwritingTemplates::HandwritingTemplates() {
  std::vector<std::pair<std::size_t, char32_t>> order;
  std::vector<std::vector<Median>> medians;
  for (const char32_t codePoint : CharactersWithStrokes()) {
    auto strokes = StrokeMedians(codePoint);
    if (strokes.empty()) continue;
    order.emplace_back(strokes.size(), codePoint);
    medians.push_back(std::move(strokes));
  }
  std::vector<std::uint32_t> sorted(order.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::ranges::sort(sorted, {}, [&order](std::uint32_t k) { return order[k]; });

  std::size_t strokeTotal = 0;
  for (const auto& strokes : medians) strokeTotal += strokes.size();
  characters_.reserve(order.size());
  firstStroke_.reserve(order.size() + 1);
  strokes_.reserve(strokeTotal);
  std::vector<StrokeShape> shapes;
  for (const std::uint32_t k : sorted) {
    characters_.push_back(order[k].second);
    firstStroke_.push_back(static_cast<std::uint32_t>(strokes_.size()));
    shapes.clear();
    for (const auto& median : medians[k]) shapes.push_back(ResampleStroke(std::span<const MedianPoint>(median)));
    NormaliseShapes(shapes);
    for (const auto& shape : shapes) {
      TemplateStroke& stroke = strokes_.emplace_back(TemplateStroke{shape, 0, 0, 0, 0});
      for (const auto& point : shape) {
        stroke.sumX += point.x;
        stroke.sumY += point.y;
        stroke.sumXX += point.x * point.x;
        stroke.sumYY += point.y * point.y;
      }
    }
  }
  firstStroke_.push_back(static_cast<std::uint32_t>(strokes_.size()));

  const std::size_t maxCount = order.empty() ? 0 : std::ranges::max(order).first;
  byStrokeCount_.assign(maxCount + 2, 0);
  for (const auto& [strokeCount, codePoint] : order) ++byStrokeCount_[strokeCount + 1];
  std::partial_sum(byStrokeCount_.begin(), byStrokeCount_.end(), byStrokeCount_.begin());
}

std::ranges::iota_view<std::uint32_t, std::uint32_t> HandwritingTemplates::WithStrokeCount(
    std::size_t strokeCount) const {
  if (strokeCount > MaxStrokeCount()) return {};
  return {byStrokeCount_[strokeCount], byStrokeCount_[strokeCount + 1]};
}

std::size_t HandwritingTemplates::HeapBytes() const {
  return characters_.capacity() * sizeof(char32_t) +
         firstStroke_.capacity() * sizeof(std::uint32_t) +
         strokes_.capacity() * sizeof(TemplateStroke) +
         byStrokeCount_.capacity() * sizeof(std::uint32_t);
}

const HandwritingTemplates& SharedHandwritingTemplates() {
  static const HandwritingTemplates templates;
  return templates;
}

}  // namespace modian
