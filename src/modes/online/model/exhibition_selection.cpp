/*
 * Loads the table of match lengths and keeps the last good one in function statics, keyed by
 * content root, so that callers share one immutable copy.
 */
#include "modes/online/model/exhibition_selection.h"

#include "foundation/json_parser.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"

MQ_RECORD_IMPL(model::OverCurrency)
MQ_RECORD_IMPL(model::ExhibitionMatchSelectionDataContainer)

namespace model {

std::shared_ptr<const ExhibitionMatchSelectionDataContainer>
ExhibitionMatchSelectionDataContainer::shared(const std::filesystem::path& contentRoot) {
    static std::filesystem::path root;
    static std::shared_ptr<const ExhibitionMatchSelectionDataContainer> table;
    if (table && root == contentRoot) return table;
    root = contentRoot;
    // Dropped before reading, so a failed load for a new root cannot leave the old root's table to
    // be served; while `table` is null, the next call reads again.
    table.reset();
    parser::FileReader reader(contentRoot);
    auto text = reader.GetJsonFile("ExhibitionOvers");
    auto parsed =
        text ? parser::JsonParser::parseJsonToModel<ExhibitionMatchSelectionDataContainer>(*text) : std::nullopt;
    if (!parsed || parsed->overData.empty()) {
        mq::log::error("tables/ExhibitionOvers.json is missing or has no rows");
        return nullptr;
    }
    table = std::make_shared<const ExhibitionMatchSelectionDataContainer>(std::move(*parsed));
    return table;
}

} // namespace model
