#pragma once

#include "games/rummy/state/sent_records.h"
#include "games/rummy/state/table_component.h"

namespace mg::rummy {

// Posts a problem report, and announces how it went.
class FeedBackApiManager : public TableComponent {
public:
    using TableComponent::TableComponent;

    void SendPostRequest(const FeedBackObject& data) { start(PostRequestCoroutine(writeRecord(data))); }

private:
    Routine PostRequestCoroutine(std::string body);
};

}  // namespace mg::rummy
