#include "engine/assets/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

constexpr zip_uint32_t kCompressionLevel = 3;
constexpr time_t kFixedEntryTime = 946684800;

}  // namespace

Archive::Archive(std::string path, zip* handle) : _path(std::move(path)), _handle(handle, zip_discard) {}

std::shared_ptr<Archive> Archive::Open(const std::string& path) {
    zip* handle = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return handle ? std::make_shared<Archive>(path, handle) : nullptr;
}

// The archive is made in memory and written whole, beside its place and then moved there, so that a reader never
// meets half of one. (Left to write its own file, the library has judged it read-only now and then on a busy machine.)
void Archive::Write(const std::string& path, const Entries& entries) {
    const auto failWith = [&](std::string_view reason) {
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", path, reason));
    };
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
    if (!buffer) failWith(zip_error_strerror(&error));
    // Kept past the closing of the archive, which writes into it.
    zip_source_keep(buffer.get());
    Archive archive(path, zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    zip* handle = archive._handle.get();
    if (!handle) {
        zip_source_free(buffer.get());  // The reference that the archive would have held.
        failWith(zip_error_strerror(&error));
    }
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(handle, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(handle, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            failWith(zip_strerror(handle));
        }
        zip_set_file_compression(handle, index, ZIP_CM_DEFLATE, kCompressionLevel);
        zip_file_set_mtime(handle, index, kFixedEntryTime, 0);
    }
    if (zip_close(handle) != 0) failWith(zip_strerror(handle));
    static_cast<void>(archive._handle.release());  // Closing has freed it.

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0) {
        failWith(zip_error_strerror(zip_source_error(buffer.get())));
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(bytes.size())) failWith("the archive made in memory could not be read");

    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path part = target.string() + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) failWith(std::strerror(errno));
    }
    std::error_code renamed;
    std::filesystem::rename(part, target, renamed);
    if (renamed) failWith(renamed.message());
}

std::optional<std::string> Archive::Read(const std::string& entry) const {
    zip_stat_t stat;
    if (zip_stat(_handle.get(), entry.c_str(), 0, &stat) != 0) return std::nullopt;

    std::string bytes(stat.size, '\0');
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_handle.get(), stat.index, 0),
                                                                  zip_fclose);
    // The checksum is only verified by a read that reaches past the end.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw std::runtime_error(fmt::format("{}: the entry {} is damaged", _path, entry));
    }
    return bytes;
}

}  // namespace velmora
