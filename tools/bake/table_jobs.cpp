/*
 * Makes a job for each table that TableFiles lists, from its CSV source to an enciphered entry in
 * a bundle. Sources are read, checked and enciphered while the jobs are made, so running a job
 * only writes the archive. Once all tables have passed alone they are judged together, which may
 * take a job out again.
 */
#include "bake/table_jobs.h"

#include <toml++/toml.h>

#include <filesystem>

#include "engine/assets/archive.h"
#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "tables/file/aes.h"
#include "tables/file/table_file.h"

namespace velmora::bake {
namespace {

AES CipherOf(const std::string& settingsPath) {
    const toml::table settings = toml::parse(ReadWholeFile(settingsPath), settingsPath);
    // A missing value and one that is not a string both give an empty optional and are refused
    // below.
    const auto key = settings["tables"]["key"].value<std::string>();
    const auto iv = settings["tables"]["iv"].value<std::string>();
    if (!key || !iv) throw Error(settingsPath + ": tables.key and tables.iv must both be set");
    return AES(*key, *iv);
}

Job TableJob(const TableFile& file, const std::string& sourceFolder, const AES& cipher, SourceRows& rows) {
    const std::string stem = TableStem(file.fileName);
    const std::string path = sourceFolder + "/" + stem + ".csv";
    const std::string source = ReadWholeFile(path);
    CheckTableSource(file, path, source, rows);

    const std::string output = BundleOutput(stem);
    // The enciphered text also serves as the job's input, so a new key changes it just as an
    // edited row does.
    const std::string enciphered = cipher.Encrypt(TableTextOfSource(source));
    return {{output}, enciphered, [=](const std::string& folder) {
                Archive::Write(folder + "/" + output, {{file.fileName, enciphered}});
            }};
}

}  // namespace

std::vector<Job> TableJobs(const BakeRequest& request, const NamedAssets& assets, Problems& problems) {
    std::vector<Job> jobs;
    const std::string folder = request.content + "/tables";
    if (request.settings.empty() || !std::filesystem::exists(folder)) return jobs;

    // The outer Try notes a failure of the settings or of the joint check; the inner one lets the
    // other tables go on when one fails.
    problems.Try([&] {
        const AES cipher = CipherOf(request.settings);
        SourceRows rows;
        for (const TableFile& file : TableFiles())
            problems.Try([&] { jobs.push_back(TableJob(file, folder, cipher, rows)); });
        // What several tables break together can be judged only once each has been read whole.
        if (jobs.size() == TableFiles().size()) {
            try {
                CheckSourcesAgree(rows, assets);
            } catch (const RowsError& error) {
                // The table that such a rule refuses is not baked, as one that fails alone is not, and it is told of
                // the source that an author edits.
                const std::string stem = TableStem(error.FileName());
                std::erase_if(jobs, [&](const Job& job) { return job.outputs.front() == BundleOutput(stem); });
                // The message starts with the table's file name, which is cut off and replaced by
                // the path of the source. The throw ends in the outer Try, and the remaining jobs
                // are still returned.
                throw TableError(folder + "/" + stem + ".csv" +
                                 std::string(error.what()).substr(std::string_view(error.FileName()).size()));
            }
        }
    });
    return jobs;
}

}  // namespace velmora::bake
