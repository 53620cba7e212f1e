/*
 * Wraps libjpeg to decode JPEG bytes into Format_RGB32 images, optionally cropped to a region, to
 * read only the picture size, and to encode an image as JFIF. Each public function installs an
 * ErrorManager and arms its jump buffer with setjmp before any libjpeg call. libjpeg faults,
 * warnings and the progressive-scan limit all longjmp back to that point, where the codec struct
 * is destroyed and the formatted message becomes an Error. Decoding runs readHeader and then
 * decodeInto on a DecodeState declared before setjmp. Checks that refuse a picture without a
 * libjpeg fault set `problem` and return normally.
 */
#include "jpegcodec.h"

#include "limits.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace Skin {

namespace {

// Each scan of a progressive picture passes over the whole picture again; encoders write about
// ten, so many more only cost time.
constexpr int maxScans = 256;

// libjpeg calls error_exit on any fault and expects it not to return; jumping back to
// the caller turns that into an error value instead of ending the process.
struct ErrorManager
{
    // Must stay the first member: libjpeg hands back &base as info->err, and errorExit and
    // limitScans cast that pointer to the whole ErrorManager.
    jpeg_error_mgr base;
    // Armed by setjmp in each public function before libjpeg is first called; jumping to it after
    // that function returns would be undefined.
    std::jmp_buf jump;
    // Filled by format_message or limitScans just before the jump, and read by failure().
    char message[JMSG_LENGTH_MAX];
};

// Installed as error_exit. It formats libjpeg's pending message into the manager, then unwinds to
// the caller's setjmp, which destroys the codec struct.
void errorExit(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (premature end of data, corrupt entropy) would leave a grey patch; treat them
// as faults so a damaged picture is refused, and never print to stderr.
void emitMessage(j_common_ptr info, int level)
{
    // libjpeg passes -1 for warnings and 0 or more for trace messages, so only warnings abort and
    // traces are dropped silently.
    if (level < 0)
        errorExit(info);
}

// Starts from libjpeg's standard handlers and overrides only the exit and message hooks. The
// message starts empty so failure() always has a terminated string.
void installErrorManager(ErrorManager &manager)
{
    jpeg_std_error(&manager.base);
    manager.base.error_exit = errorExit;
    manager.base.emit_message = emitMessage;
    manager.message[0] = '\0';
}

// Progress hook that libjpeg calls while it works. It shares the error jump, so more than maxScans
// scans surfaces as an ordinary JPEG failure.
void limitScans(j_common_ptr info)
{
    // The cast below is valid only for a decompress object.
    if (!info->is_decompressor)
        return;
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > maxScans) {
        auto *manager = reinterpret_cast<ErrorManager *>(info->err);
        std::snprintf(
            manager->message, sizeof manager->message, "more than %d progressive scans", maxScans);
        std::longjmp(manager->jump, 1);
    }
}

QString failure(const ErrorManager &manager)
{
    return QStringLiteral("JPEG: ") + QString::fromLatin1(manager.message);
}

// Locals that must survive a longjmp live here, reached through a pointer.
struct DecodeState
{
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    jpeg_progress_mgr progress {};
    QImage image;
    // Scratch line for cropped decodes, holding the block-aligned row before its wanted part is
    // copied out.
    QImage row;
    // Non-empty when a check refused the picture without a libjpeg fault.
    QString problem;
};

bool readHeader(DecodeState &state, QByteArrayView bytes)
{
    jpeg_create_decompress(&state.info);
    // Caps libjpeg's working memory at 256 MiB.
    state.info.mem->max_memory_to_use = 256L * 1024 * 1024;
    state.progress.progress_monitor = limitScans;
    state.info.progress = &state.progress;
    jpeg_mem_src(&state.info, reinterpret_cast<const unsigned char *>(bytes.data()),
        static_cast<unsigned long>(bytes.size()));
    // TRUE demands an actual image rather than a tables-only stream; a malformed header longjmps
    // from here.
    jpeg_read_header(&state.info, TRUE);
    const JDIMENSION width = state.info.image_width;
    const JDIMENSION height = state.info.image_height;
    if (const QString problem = Limits::pictureSizeProblem(width, height); !problem.isEmpty()) {
        state.problem = QStringLiteral("JPEG: ") + problem;
        return false;
    }
    // CMYK and YCCK are refused before any pixel data is decoded.
    if (state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK) {
        state.problem = QStringLiteral("JPEG: CMYK pictures are not supported");
        return false;
    }
    return true;
}

void decodeInto(DecodeState &state, const QRect &region)
{
    jpeg_decompress_struct &info = state.info;
    // On little-endian machines BGRX gives the byte order of Format_RGB32 pixels, four bytes each,
    // so decoded rows can fill image scanlines directly.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);

    const QRect full(0, 0, int(info.output_width), int(info.output_height));
    // An empty region means the whole picture; any other region is clipped to it. For example,
    // (90, 0, 50, 10) on a 100 × 80 picture becomes (90, 0, 10, 10).
    const QRect wanted = region.isEmpty() ? full : region.intersected(full);
    if (wanted.isEmpty()) {
        state.problem = QStringLiteral("JPEG: region lies outside the %1 × %2 picture")
                            .arg(QString::number(full.width()), QString::number(full.height()));
        jpeg_abort_decompress(&info);
        return;
    }
    // Cropping snaps the left edge to a block boundary; `shift` is what lies before ours.
    JDIMENSION cropLeft = JDIMENSION(wanted.left());
    JDIMENSION cropWidth = JDIMENSION(wanted.width());
    // jpeg_crop_scanline may widen the crop outward to a block edge. With 16-pixel blocks, asking
    // for x 20 and width 30 yields cropLeft 16 and cropWidth 34, so shift becomes 4.
    if (wanted != full)
        jpeg_crop_scanline(&info, &cropLeft, &cropWidth);
    const int shift = wanted.left() - int(cropLeft);
    // Skipped rows are never returned, so the loop reads exactly wanted.height() rows.
    if (wanted.top() > 0)
        jpeg_skip_scanlines(&info, JDIMENSION(wanted.top()));

    state.image = QImage(wanted.size(), QImage::Format_RGB32);
    if (state.image.isNull()) {
        state.problem = QStringLiteral("JPEG: out of memory");
        jpeg_abort_decompress(&info);
        return;
    }
    // Sized to the widened crop, because jpeg_read_scanlines writes cropWidth pixels into it.
    state.row = QImage(int(cropWidth), 1, QImage::Format_RGB32);
    for (int y = 0; y < wanted.height(); ++y) {
        // A full picture decodes straight into the image. A crop goes through row and is copied
        // from `shift` pixels in, at 4 bytes per pixel.
        JSAMPROW line = wanted == full ? state.image.scanLine(y) : state.row.scanLine(0);
        jpeg_read_scanlines(&info, &line, 1);
        if (wanted != full) {
            std::memcpy(state.image.scanLine(y), state.row.constScanLine(0) + shift * 4,
                size_t(wanted.width()) * 4);
        }
    }
    // A region that stops above the bottom leaves rows unread. finish requires every scanline to
    // have been read, so the decode is aborted instead.
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    else
        jpeg_abort_decompress(&info);
}

} // namespace

Result<QImage> decodeJpeg(QByteArrayView bytes, const QRect &region)
{
    DecodeState state;
    installErrorManager(state.errors);
    state.info.err = &state.errors.base;
    // setjmp returns non-zero only after a handler longjmps back. The struct is destroyed here
    // because the normal path below is skipped.
    if (setjmp(state.errors.jump)) {
        jpeg_destroy_decompress(&state.info);
        return Error { failure(state.errors) };
    }
    if (readHeader(state, bytes))
        decodeInto(state, region);
    jpeg_destroy_decompress(&state.info);
    if (!state.problem.isEmpty())
        return Error { state.problem };
    return std::move(state.image);
}

Result<QSize> jpegSize(QByteArrayView bytes)
{
    DecodeState state;
    installErrorManager(state.errors);
    state.info.err = &state.errors.base;
    if (setjmp(state.errors.jump)) {
        jpeg_destroy_decompress(&state.info);
        return Error { failure(state.errors) };
    }
    const bool ok = readHeader(state, bytes);
    // Read before destroy; the size is discarded if readHeader refused the picture.
    const QSize size(int(state.info.image_width), int(state.info.image_height));
    jpeg_destroy_decompress(&state.info);
    if (!ok)
        return Error { state.problem };
    return size;
}

namespace {

struct EncodeState
{
    jpeg_compress_struct info {};
    ErrorManager errors {};
    // Allocated and grown by jpeg_mem_dest with malloc, so std::free releases it on both the
    // success and the failure path.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

void encodeInto(EncodeState &state, const QImage &rgb, int quality, int dotsPerInch)
{
    jpeg_compress_struct &info = state.info;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &state.buffer, &state.size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    // Four BGRX components match Format_RGB32 rows. jpeg_set_defaults then derives the stored
    // colour space from this input.
    info.input_components = 4;
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    // TRUE forces baseline quantisation tables with 8-bit values.
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    // Unit 1 means dots per inch; the densities are stored as 16-bit values.
    info.density_unit = 1;
    info.X_density = UINT16(dotsPerInch);
    info.Y_density = UINT16(dotsPerInch);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The compressor only reads input rows, so casting away const just fits the JSAMPROW type.
        auto line = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
}

} // namespace

Result<QByteArray> encodeJpeg(const QImage &image, int quality, int dotsPerInch)
{
    if (image.isNull())
        return Error { QStringLiteral("JPEG: nothing to encode") };
    // Guarantees the 4-byte BGRX layout that encodeInto declares to libjpeg.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    EncodeState state;
    installErrorManager(state.errors);
    state.info.err = &state.errors.base;
    if (setjmp(state.errors.jump)) {
        jpeg_destroy_compress(&state.info);
        // The buffer may be partly filled or still null when the fault occurs; std::free accepts
        // null.
        std::free(state.buffer);
        return Error { failure(state.errors) };
    }
    encodeInto(state, rgb, quality, dotsPerInch);
    QByteArray out(reinterpret_cast<const char *>(state.buffer), qsizetype(state.size));
    jpeg_destroy_compress(&state.info);
    std::free(state.buffer);
    return out;
}

} // namespace Skin
