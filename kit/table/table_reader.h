#pragma once

#include "kit/launch/launch_reader.h"
#include "kit/launch/launch_record.h"
#include "kit/table/table_services.h"

namespace mg::kit {

struct ReaderHooks {
    std::function<void(const LaunchRecord&)> readOwnKeys;
    std::function<void()> handOver;  // the parameters are filled, from a record or for developer mode
    std::function<void()> resetOwnState;
    bool warnsOfEmptyValues = true;
    std::string_view unparsableText;     // in place of the usual text, for a record that is no JSON object
    std::string_view missingAndroidLog;  // in place of the usual log lines, for an empty record
    std::string_view missingIosLog;
};

// The table games' launch-record reader: fills the common parameters, hands over, and runs the splash bar.
class DataFatch : public LaunchReader {
public:
    DataFatch(Node& root, TableServices& table, ReaderHooks hooks);

    void onStart() override;
    void FetchDataForIosApp(const std::string& gameData) override;

private:
    void fetchData(const std::string& data) override;
    void resetGame() override;
    void onReceived(const std::string& data, Source source) override;
    void onUnreadable(const std::exception& error) override;
    void onMissing(Source source) override;

    void readCommonKeys(const LaunchRecord& record);
    WireText required(const LaunchRecord& record, std::string_view key);
    void useDeveloperAccount();
    void launch();

    TableServices& table;
    TableParams& params = table.params;
    ReaderHooks hooks_;
    Slider& progressBar = bind("progressBar");
    Source source_ = Source::Android;
    bool parsed_ = false;
    bool sawEmptyValue_ = false;
};

}  // namespace mg::kit
