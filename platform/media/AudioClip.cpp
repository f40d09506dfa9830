/*
 * Decodes whole sound files into float samples. Load looks up the path and shares one clip among
 * all who hold it; Decode lets libsndfile read the bytes through callbacks on a QBuffer.
 */
#include "platform/media/AudioClip.h"

#include "platform/base/Log.h"
#include "platform/media/Assets.h"

#include <QBuffer>
#include <QFile>
#include <map>
#include <sndfile.h>

namespace {

QBuffer& Buffer(void* handle) {
    return *static_cast<QBuffer*>(handle);
}

sf_count_t Seek(sf_count_t offset, int whence, void* handle) {
    QBuffer& buffer = Buffer(handle);
    // In a buffer of 100 bytes, SEEK_END with -10 leads to 90. Targets outside the buffer are
    // clamped to its ends.
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? buffer.pos() : buffer.size();
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
}

sf_count_t Read(void* into, sf_count_t count, void* handle) {
    return Buffer(handle).read(static_cast<char*>(into), count);
}

} // namespace

AudioClip::Ptr AudioClip::Decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    SF_VIRTUAL_IO access{
        .get_filelen = [](void* handle) -> sf_count_t { return Buffer(handle).size(); },
        .seek = Seek,
        .read = Read,
        .tell = [](void* handle) -> sf_count_t { return Buffer(handle).pos(); },
    };
    SF_INFO info{};
    // Declared after the buffer and the callbacks, so it is closed before they go.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_virtual(&access, SFM_READ, &info, &buffer), sf_close);
    if (!file)
        return nullptr;

    // A file that was cut short declares a length that it does not have, so read until it ends.
    AudioClip clip{info.samplerate, info.channels};
    // libsndfile wants a count that is a multiple of the channels, so the block holds 4096 whole
    // frames.
    std::vector<float> block(4096 * info.channels);
    while (const sf_count_t count = sf_read_float(file.get(), block.data(), std::ssize(block)))
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + count);
    clip.samples.shrink_to_fit();
    return std::make_shared<const AudioClip>(std::move(clip));
}

AudioClip::Ptr AudioClip::Load(const QString& path) {
    // Weak pointers let a clip go with its last user. A failed load stores an empty one, so the
    // next call tries, and warns, again.
    static std::map<QString, std::weak_ptr<const AudioClip>> loaded;
    if (Ptr clip = loaded[path].lock())
        return clip;

    QFile file(Assets::FileName(path));
    const Ptr clip = file.exists() && file.open(QIODevice::ReadOnly) ? Decode(file.readAll()) : nullptr;
    if (!clip)
        Log::Warning("The sound {0} is missing or cannot be decoded.", path);
    loaded[path] = clip;
    return clip;
}
