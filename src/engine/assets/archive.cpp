#include "engine/assets/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>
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

void Archive::Write(const std::string& path, const Entries& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int openError = 0;
    Archive archive(path, zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError));
    zip* handle = archive._handle.get();
    if (!handle) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", path, reason));
    }
    const auto fail = [&] {
        throw std::runtime_error(fmt::format("{}: cannot be written ({})", path, zip_strerror(handle)));
    };
    for (const auto& [name, bytes] : entries) {
        zip_source_t* source = zip_source_buffer(handle, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(handle, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail();
        }
        zip_set_file_compression(handle, index, ZIP_CM_DEFLATE, kCompressionLevel);
        zip_file_set_mtime(handle, index, kFixedEntryTime, 0);
    }
    if (zip_close(handle) != 0) fail();
    static_cast<void>(archive._handle.release());  // Closing has freed it.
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
