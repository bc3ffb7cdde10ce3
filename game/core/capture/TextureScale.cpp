/*
 * Resizes pixel buffers by picking the nearest source pixel for each destination pixel, with the
 * rows shared out over threads. The Point overloads lead to the last one, which checks its input,
 * fills the static fields, has Bands split the rows and hands each band to ScaleBand. Bands read
 * the same source and write separate rows of newColors, and finishCount tells the caller when the
 * whole buffer is ready. The destination texture is resized and filled after that, which lets the
 * source be that texture's own pixels.
 */
#include "game/core/capture/TextureScale.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace bindery {

std::vector<TextureScale::ThreadData> TextureScale::Bands(int processorCount, int newHeight) {
    // Capping by the row count keeps a band from being empty. hardware_concurrency may return 0
    // when the count is unknown; that lands below 2 and gives a single band.
    const int n = std::min(processorCount, newHeight);
    if (n < 2) return {{0, newHeight}};
    const int s = newHeight / n;
    std::vector<ThreadData> bands;
    bands.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 1; ++i) bands.push_back({s * i, s * (i + 1)});
    // The last band ends at newHeight rather than s * n, or the remainder would stay unscaled.
    // With 256 rows and 7 cores, s is 36: six bands cover rows 0 to 215 and the last takes 216 to
    // 255, 40 rows.
    bands.push_back({s * (n - 1), newHeight});
    return bands;
}

void TextureScale::ScaleBand(ThreadData band) {
    // Locals, because every store of a byte-sized pixel could alias the shared state and
    // would make the compiler reload it in the inner loop.
    const engine::Color32* source = texColors.data();
    engine::Color32* destination = newColors.data();
    const int sourceWidth = w, width = w2;
    const float rx = ratioX, ry = ratioY;
    for (int y = band.start; y < band.end; ++y) {
        // The cast truncates, which is the floor for these non-negative values. Going from 1024
        // rows to 256, ry is 4, so destination row 255 reads source row 1020.
        const size_t sourceRow = static_cast<size_t>(static_cast<int>(ry * static_cast<float>(y)));
        const engine::Color32* row = source + sourceRow * static_cast<size_t>(sourceWidth);
        engine::Color32* out = destination + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = row[static_cast<int>(rx * static_cast<float>(x))];
    }
    {
        const std::lock_guard<std::mutex> lock(finishMutex);
        // Counted after the band's last pixel is written, and under the mutex, so a caller that
        // sees the full count also sees the pixels.
        ++finishCount;
    }
    finished.notify_one();
}

void TextureScale::Point(engine::Texture& tex, int newWidth, int newHeight) {
    Point(tex, newWidth, newHeight, static_cast<int>(std::thread::hardware_concurrency()));
}

void TextureScale::Point(engine::Texture& tex, int newWidth, int newHeight, int processorCount) {
    // Tested before GetPixels32 is called on the texture, and it names the texture as the thing
    // being scaled.
    if (newWidth < 1 || newHeight < 1 || !tex.IsReadable()) {
        engine::LogError("TextureScale: cannot scale texture '" + tex.name + "' to " + std::to_string(newWidth) + "x" +
                         std::to_string(newHeight) + (tex.IsReadable() ? "" : ": it keeps no pixels") +
                         "; left as it is");
        return;
    }
    // The texture's own pixels are the source: nothing writes to them before the resize.
    Point(tex.GetPixels32(), tex.Width(), tex.Height(), tex, newWidth, newHeight, processorCount);
}

void TextureScale::Point(std::span<const engine::Color32> source, int width, int height, engine::Texture& into,
                         int newWidth, int newHeight) {
    Point(source, width, height, into, newWidth, newHeight, static_cast<int>(std::thread::hardware_concurrency()));
}

void TextureScale::Point(std::span<const engine::Color32> source, int width, int height, engine::Texture& into,
                         int newWidth, int newHeight, int processorCount) {
    // Both sides are tested as positive first, since a negative int turned into size_t would
    // become huge. The product is taken in size_t so that it cannot overflow an int.
    const bool sized = width > 0 && height > 0 && source.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    if (newWidth < 1 || newHeight < 1 || !sized || !into.IsReadable()) {
        engine::LogError("TextureScale: cannot scale a " + std::to_string(width) + "x" + std::to_string(height) +
                         " picture of " + std::to_string(source.size()) + " pixels into texture '" + into.name +
                         "' at " + std::to_string(newWidth) + "x" + std::to_string(newHeight) +
                         (into.IsReadable() ? "" : ": it keeps no pixels") + "; left as it is");
        return;
    }
    // This is a view, not a copy: the caller's pixels must stay alive and unchanged until the
    // bands are done.
    texColors = source;
    newColors.assign(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), engine::Color32{});
    ratioX = static_cast<float>(width) / static_cast<float>(newWidth);
    ratioY = static_cast<float>(height) / static_cast<float>(newHeight);
    w = width;
    w2 = newWidth;

    const std::vector<ThreadData> bands = Bands(processorCount, newHeight);
    const int n = static_cast<int>(bands.size());
    {
        // The count starts from zero before a worker exists; a reset after the launch could wipe
        // out a band already counted.
        const std::lock_guard<std::mutex> lock(finishMutex);
        finishCount = 0;
    }
    if (n >= 2) {
        std::vector<std::jthread> workers;
        workers.reserve(bands.size() - 1);
        for (int i = 0; i < n - 1; ++i) {
            try {
                workers.emplace_back(ScaleBand, bands[static_cast<size_t>(i)]);
            } catch (const std::system_error&) {
                // ScaleBand counts the band here just as it would on a worker, so the total still
                // reaches n and the wait below ends.
                ScaleBand(bands[static_cast<size_t>(i)]);  // no thread to be had: this one does the band
            }
        }
        ScaleBand(bands.back());
        std::unique_lock<std::mutex> lock(finishMutex);
        // The predicate is checked before sleeping, so a notification sent before this point is
        // not missed. On leaving the block the lock is released first, then the jthreads join.
        finished.wait(lock, [n] { return finishCount >= n; });
    } else {
        ScaleBand(bands.front());
    }

    // The view is dropped before the resize, because when a texture is scaled in place it points
    // at the pixels about to be replaced.
    texColors = {};
    into.Reinitialize(newWidth, newHeight);
    // newColors holds newWidth x newHeight pixels, so the texture has to have that size before it
    // receives them.
    into.SetPixels32(std::move(newColors));
    into.Apply();
    // A moved-from vector has an unspecified content; this leaves the shared buffer empty.
    newColors = {};
}

}  // namespace bindery
