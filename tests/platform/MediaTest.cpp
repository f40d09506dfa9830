/*
 * Checks that the bundled pictures and sounds can be read, and that sounds and videos start,
 * pause, end and fail as their callers expect. The AudioSource tests run on the virtual clock of
 * TestApp, so a position in the clip follows from the time advanced and single samples can be
 * compared. The video tests wait in real time through WaitInRealTime and learn of an end or an
 * error by callback. Most of them show a small scene first and take the player or source out of
 * it.
 */
#include "platform/media/Assets.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VoiceStream.h"
#include "tests/support/TestApp.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QThread>

namespace {

/// Video runs in real time, so let the virtual clock keep pace with it.
void WaitInRealTime(TestApp& app, const std::function<bool()>& condition) {
    // The sleep sits inside the polled condition, so each poll costs one real STEP. Events are
    // processed before the condition is read, so that what Qt had queued already counts in this
    // poll.
    app.WaitFor([&] {
        QThread::msleep(TestApp::STEP.count());
        QCoreApplication::processEvents();
        return condition();
    });
}

} // namespace

TEST(Assets, EveryPictureIsDrawnByQtWithoutComplaint) {
    Sandbox sandbox;
    const std::pair<QString, int> folders[] = {{"Backgrounds", 105}, {"Sprites", 32}, {"Stimuli", 5},
                                               {"GoGreen", 6},       {"GoWait", 6},   {"MiddleFish", 4},
                                               {"FaceOff", 2},       {"LostStar", 2}};
    for (const auto& [folder, count] : folders) {
        // Holds pixels rather than names: two files that draw the same picture count once, and the
        // folder then falls short of its count.
        QSet<QByteArray> distinct;
        for (const QString& path : Assets::List(folder)) {
            QImageReader reader(Assets::FileName(path));
            // One size for all, so that the bytes differ by what is drawn and not by the picture's
            // own size.
            reader.setScaledSize({48, 48});
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << path;
            // QByteArray copies the pixels here, which it must, since the image is gone at the end
            // of each round.
            distinct << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        }
        EXPECT_EQ(distinct.size(), count) << folder;
    }
    EXPECT_EQ(Assets::Url("Backgrounds/bg1"), QUrl("qrc:/assets/Backgrounds/bg1.svg"));
    // The start of a name is not enough: "bg" does not find "bg1".
    EXPECT_TRUE(Assets::Url("Backgrounds/bg").isEmpty());
}

TEST(Assets, EverySoundDecodesAndIsLongEnough) {
    Sandbox sandbox;
    // The folder, how many clips it holds, and the fewest seconds that each of them must last.
    const std::tuple<QString, int, double> folders[] = {
        {"Relax/Nature", 6, 40},        {"Chimes", 3, 1},
        {"Speech/Breathe/en", 10, 5},   {"Speech/Breathe/es", 10, 5},
        {"Speech/BreatheII/en", 10, 5}, {"Speech/BreatheII/es", 10, 5},
        {"Speech/Compassion/en", 9, 5}, {"Speech/Compassion/es", 9, 5}};
    for (const auto& [folder, count, seconds] : folders) {
        EXPECT_EQ(Assets::List(folder).size(), count) << folder;
        for (const QString& path : Assets::List(folder)) {
            const AudioClip::Ptr clip = AudioClip::Load(path);
            // Ends the test on a clip that did not load, since the next line reads from it.
            ASSERT_TRUE(clip) << path;
            EXPECT_GE(clip->Seconds(), seconds) << path;
        }
    }
}

// The device only listens: where it is, and whether there is one, changes nothing but what is heard.
TEST(AudioSource, FollowsTheClockWithOrWithoutADevice) {
    TestApp app;
    app.Show(R"(Item { AudioSource { clip: "Chimes/Miss"; volume: 0.5 } })");
    auto* source = app.First<AudioSource>();
    const AudioClip::Ptr clip = AudioClip::Load("Chimes/Miss"); // 1.2 s

    source->Play();
    app.Advance(200ms);
    source->Pause();
    app.Advance(5s);
    // The five seconds pass during the pause, so they must neither sound nor move the position.
    EXPECT_THAT(source->OutputSamples(8), testing::Each(0));
    source->Resume();
    app.Advance(50ms);
    // The position is 200 + 50 ms, a quarter of a second, hence rate / 4. This sample must not be
    // zero, or the comparison below would hold for silence too.
    ASSERT_NE(clip->Sample(clip->rate / 4 + 3, 0), 0);
    // Halved by the volume of 0.5.
    EXPECT_EQ(source->OutputSamples(8)[3], clip->Sample(clip->rate / 4 + 3, 0) / 2);
    // Brings the time played to 1190 ms, just short of the clip's 1.2 s; the 10 ms after it reach
    // the end.
    app.Advance(940ms);
    EXPECT_TRUE(source->IsPlaying());
    app.Advance(10ms);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsHeard());

    app.speaker.hasOutput = false;
    source->Play();
    app.Advance(300ms);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsHeard());
    EXPECT_THAT(source->OutputSamples(64), testing::Each(0)) << "nothing sounds";
    // 300 + 900 ms make up the whole 1.2 s, so the clip ends on time although no device played it.
    app.Advance(900ms);
    EXPECT_FALSE(source->IsPlaying());
    app.speaker.hasOutput = true;

    for (const char* unplayable : {"Chimes/None", "Stimuli/Cue"}) {
        // A clip that cannot be loaded leaves the source stopped and its name in the log; Play
        // does not throw.
        source->SetClip(unplayable);
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(app.log.Contains(unplayable));
    }
}

TEST(AudioSource, AOneShotIsHeardAfterAFadeOutAndEndsWithTheScene) {
    TestApp app;
    const FakeSpeaker& speaker = app.speaker;
    app.Show(R"(Item { AudioSource { clip: "Chimes/BlockComplete" } })");
    auto* source = app.First<AudioSource>();
    source->Play();
    source->SetVolume(0);
    // The one-shot gets a voice of its own at full volume: the source's volume of 0 does not mute
    // it, and the clip already playing goes on.
    source->PlayOneShot("Chimes/Miss");
    ASSERT_EQ(speaker.voices.size(), 2);
    EXPECT_EQ(speaker.voices[0]->volume, 0);
    EXPECT_EQ(speaker.voices[1]->volume, 1);
    EXPECT_FALSE(speaker.voices[0]->stopped);

    // Another scene takes the place of the one that holds the source, so from here only the
    // speaker's voices are looked at.
    app.Show("Item {}");
    EXPECT_TRUE(speaker.voices[0]->stopped && speaker.voices[1]->stopped);
}

TEST(VoiceStream, AStopRampsDownAndEndsTheStream) {
    // One second of mono sound at full level, where a sudden stop would make the largest possible
    // jump to silence.
    const auto voice = std::make_shared<Voice>(std::make_shared<AudioClip>(8000, 1, std::vector(8000, 1.0f)));
    VoiceStream stream(voice);
    std::vector<qint16> samples(8000);
    auto* bytes = reinterpret_cast<char*>(samples.data());
    // Of 21 bytes asked for, 20 come: ten samples of 16 bits.
    ASSERT_EQ(stream.read(bytes, 21), 20); // whole samples only
    voice->stopped = true;
    // Ten samples came before the stop, and this read has room for 2000 more. The vector is cut to
    // what really came, so that back() below is the last sample of the ramp and not an untouched
    // zero.
    samples.resize(10 + stream.read(bytes + 20, 4000) / 2);

    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(samples.front(), 32767);
    EXPECT_EQ(samples.back(), 0);
    // With steps of at most 300, the way from 32767 down to 0 takes at least 110 samples, so the
    // stop cannot be heard as a click.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return std::abs(a - b) > 300; }),
              samples.end());
}

TEST(VideoPlayer, PlaysWithItsSoundThroughAPauseToItsEndAndAgain) {
    TestApp app;
    app.Show(R"(VideoView { video: "LionCage/Clip"; soundTrack: "LionCage/ClipSound" })");
    auto* video = app.First<VideoPlayer>();
    auto* sound = app.First<AudioSource>();
    int ends = 0;
    video->onEnded = {video, [&] { ++ends; }};

    video->Play();
    // No frame is there yet right after Play; the frame number becomes useful only while waiting.
    EXPECT_EQ(video->Frame(), -1);
    WaitInRealTime(app, [&] { return video->Frame() >= 2; });
    EXPECT_TRUE(sound->IsPlaying());
    video->Pause();
    EXPECT_FALSE(sound->IsPlaying());
    video->Play();
    // Unlike the pause, which silences the sound at once, going on is waited for.
    WaitInRealTime(app, [&] { return sound->IsPlaying(); });
    WaitInRealTime(app, [&] { return ends > 0; });

    video->Play();
    WaitInRealTime(app, [&] { return video->Frame() >= 2; });
    // The second playing is only under way, so the end has been told once so far.
    EXPECT_EQ(ends, 1);
}

// A study's own clip may be anything. The failure must come out of `Play` whether the clip was opened before
// or not, since a clip that fails while it is being opened says nothing later of itself.
TEST(VideoPlayer, ReportsAClipThatCannotBePlayedWhetherPreparedOrNot) {
    TestApp app;
    for (const QByteArray clip : {"LionCage/None", "LuckyDoor/payoffs1", "TestClips/Junk", "TestClips/Empty",
                                  "TestClips/Undecodable"}) {
        for (const bool prepared : {true, false}) {
            SCOPED_TRACE(clip.toStdString() + (prepared ? " prepared" : ""));
            app.Show("VideoView { video: '" + clip + "' }");
            auto* video = app.First<VideoPlayer>();
            QString error;
            video->onError = {video, [&](const QString& reason) { error = reason; }};
            // A clip that cannot be played must not report an end as well, or its caller would go
            // on twice.
            video->onEnded = {video, [] { ADD_FAILURE(); }};
            QElapsedTimer time;
            time.start();
            if (prepared) {
                video->Prepare();
                // A full second lets the clip fail while it is being opened. The clock then
                // restarts, so that the limit of 5 s below counts from Play in both rounds.
                WaitInRealTime(app, [&] { return time.elapsed() > 1000; });
                time.restart();
            }
            video->Play();
            // The error has to come on a later turn, after Play has returned to its caller. When
            // prepared, this also shows that Prepare reported nothing.
            EXPECT_TRUE(error.isEmpty()) << "not from inside Play";
            WaitInRealTime(app, [&] { return !error.isEmpty(); });
            EXPECT_LT(time.elapsed(), 5000);
            EXPECT_FALSE(video->IsPlaying());
            EXPECT_TRUE(app.log.Contains("The video " + clip + " cannot be played"));
        }
    }
}

// A clip whose stream ends well before its own duration is damaged, whatever the decoder says of it; a whole
// clip, or one whose container names no duration, plays to its end.
TEST(VideoPlayer, AClipThatStopsShortCannotBePlayed) {
    TestApp app;
    const std::pair<const char*, bool> clips[] = {{"TestClips/Short", true},
                                                  {"TestClips/Cut", false},     // its first 40 % of bytes
                                                  {"TestClips/Corrupt", false}, // its second half random
                                                  {"TestClips/Endless", true}};
    for (const auto& [clip, whole] : clips) {
        SCOPED_TRACE(clip);
        app.Show(QByteArray("VideoView { video: '") + clip + "' }");
        auto* video = app.First<VideoPlayer>();
        QString error;
        bool ended = false;
        video->onError = {video, [&](const QString& reason) { error = reason; }};
        video->onEnded = {video, [&] { ended = true; }};
        int frames = 0;
        QElapsedTimer time;
        time.start();
        video->Play();
        // The comma keeps the highest frame seen at each poll and then gives the real condition,
        // so the count does not depend on what Frame returns after the end.
        WaitInRealTime(app,
                       [&] { return frames = std::max(frames, video->Frame()), ended || !error.isEmpty(); });
        EXPECT_LT(time.elapsed(), 5000);
        EXPECT_EQ(ended, whole) << error.toStdString();
        EXPECT_FALSE(video->IsPlaying());
        // Frames are only polled, so the last ones may pass unseen; 118 leaves room for that.
        if (whole)
            EXPECT_GE(frames, 118) << "of 120";
        else
            EXPECT_TRUE(app.log.Contains(QString("The video ") + clip + " cannot be played"));
    }
}
