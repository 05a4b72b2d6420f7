#include "platform/voice/gstreamer/pipeline.h"

#include <stdexcept>

namespace mg::voice {
namespace {

std::string takeText(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    return error->message;
}

}  // namespace

Pipeline::Pipeline(const std::string& description, GstClockTime epoch, std::function<void(std::string)> onError)
    : onError_(std::move(onError)) {
    GError* error = nullptr;
    GstElement* made = gst_parse_launch_full(description.c_str(), nullptr, GST_PARSE_FLAG_FATAL_ERRORS, &error);
    if (made) pipeline_.reset(GST_ELEMENT(gst_object_ref_sink(made)));
    if (error) throw std::runtime_error(takeText(error));

    // Every pipeline tells the same time, so that a frame keeps its time stamp from the microphone's to a peer's.
    gst_element_set_start_time(made, GST_CLOCK_TIME_NONE);
    gst_element_set_base_time(made, epoch);
    const Owned<GstClock> clock(gst_system_clock_obtain());
    gst_pipeline_use_clock(GST_PIPELINE(made), clock.get());
    const Owned<GstBus> bus(gst_element_get_bus(made));
    gst_bus_set_sync_handler(bus.get(), onMessage, this, nullptr);
}

Pipeline::~Pipeline() {
    gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    const Owned<GstBus> bus(gst_element_get_bus(pipeline_.get()));
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
}

GstElement* Pipeline::operator[](const char* name) const {
    // The bin holds a reference of its own, so the one that the lookup adds goes back at once.
    GstElement* element = gst_bin_get_by_name(GST_BIN(pipeline_.get()), name);
    if (element) gst_object_unref(element);
    return element;
}

void Pipeline::setState(GstState state) {
    if (gst_element_set_state(pipeline_.get(), state) == GST_STATE_CHANGE_FAILURE) {
        throw std::runtime_error("the pipeline did not start");
    }
}

GstBusSyncReply Pipeline::onMessage(GstBus*, GstMessage* message, gpointer self) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message, &error, nullptr);
        static_cast<Pipeline*>(self)->onError_(takeText(error));
    }
    gst_message_unref(message);
    return GST_BUS_DROP;
}

}  // namespace mg::voice
