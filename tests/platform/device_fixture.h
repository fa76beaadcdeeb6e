/*
 * Runs a real device over a temporary folder of assets, with the test itself as the application
 * that counts what reaches it. A test first writes its files, then calls start, and from there
 * moves time on by hand, with or without listening. Nothing that uses the device may come before
 * start, as the pointer is null until then.
 */
#pragma once

#include "driver/scene_list.h"
#include "driver/temp_folder.h"
#include "platform/desktop/device.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace inkaroo {

// A device with assets of the test's own, running an application that only takes notes.
class DeviceFixture : public testing::Test, private Application {
protected:
    DeviceFixture() { std::filesystem::copy(AssetFolder::find().path("system_font.otf"), folder.path()); }

    // May be called again within a test: the old device is gone before the new one is built. The
    // counters and lists of notes carry on from before, and the reference returned is good only
    // until the next start.
    const Platform& start(SoundOutput sound = SoundOutput::none) {
        device.reset();
        device = std::make_unique<Device>(options, sound, AssetFolder{folder.path()});
        device->launch(*this);
        return device->platform();
    }

    void encode(const std::string& file, const std::string& ffmpegArguments) const {
        // The arguments go to the shell as they are, so callers quote what the shell would
        // otherwise take for itself. A failure ends only this method, not the test.
        ASSERT_EQ(std::system(("ffmpeg -nostdin -v error " + ffmpegArguments + " '" + folder.path(file) + "'").c_str()),
                  0);
    }

    void run(int count) const {
        while (count-- > 0) device->step();
    }

    // Runs frames and gives the left channel of what they sound like.
    std::vector<float> hear(int count) const {
        std::vector<float> left;
        while (count-- > 0) {
            device->step();
            const auto mix = device->speaker().listen(toMs(1));
            for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        }
        return left;
    }

    // Of a plain tone, in hertz; 0 for silence.
    static double pitchOf(const std::vector<float>& sound) {
        // Counts the rises through 0.01 rather than through zero, so that silence gives none. 400
        // rises in 22050 samples make 400 Hz. Silence within the sound lowers the result, and the
        // sound must not be empty.
        int cycles = 0;
        for (std::size_t i = 1; i < sound.size(); ++i) cycles += sound[i - 1] <= 0.01F && sound[i] > 0.01F;
        return cycles * 22050.0 / static_cast<double>(sound.size());
    }

    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (const auto& entry : listScene(*device)) names.push_back(entry.name);
        return names;
    }

    void press(std::string_view label) const {
        const auto scene = listScene(*device);
        const auto button = std::ranges::find(scene, label, &SceneEntry::name);
        ASSERT_NE(button, scene.end()) << label;
        device->touch({TouchPhase::ended, button->bounds.centre()});
    }

    // Comes before the options, which take a path from it, and before the device, which is thereby
    // destroyed while the folder still exists.
    TempFolder folder;
    Options options{.documents = folder.path("documents")};
    std::unique_ptr<Device> device;
    int frames = 0;
    int inputs = 0;
    std::vector<AppEvent> events;
    std::vector<TouchPhase> phases;

private:
    void step() override { ++frames; }
    void draw(Canvas& /*canvas*/) const override {}
    void touch(const Touch& touch) override {
        ++inputs;
        phases.push_back(touch.phase);
    }
    void key(const KeyEvent& /*event*/) override { ++inputs; }
    void appEvent(AppEvent event) override { events.push_back(event); }
};

} // namespace inkaroo
