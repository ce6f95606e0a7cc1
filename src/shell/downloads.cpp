/*
 * Wires WebKit's download signals so that only downloads the application's own page started are
 * saved. save_downloads_of stores the home address on the view and listens on its context;
 * on_download_started cancels foreign downloads and connects the per-download handlers.
 * on_decide_destination attaches a Transfer to the download and points it at a hidden ".name.part"
 * file, on_failed removes that file and on_finished renames it to a free final name. The Transfer
 * lives as object data on the download and is deleted with it.
 */
#include "shell/downloads.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "shell/download_names.h"
#include "shell/window_policy.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// What one download carries from its start to its end.
struct Transfer {
  fs::path folder;
  std::string name;  // the suggested name, made safe
  fs::path partial;
  bool failed = false;
};

// symlink_status makes a dangling symlink count as taken; an error reads as absent.
bool exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

Transfer* transfer_of(WebKitDownload* download) {
  return static_cast<Transfer*>(g_object_get_data(G_OBJECT(download), "brambleworth-transfer"));
}

void report(const std::string& name, const std::string& cause) {
  std::fprintf(stderr, "download of \"%s\" failed: %s\n", name.c_str(), cause.c_str());
}

// TRUE tells WebKit the destination is handled here, also after a cancel. The partial file is
// hidden: "report.pdf" is written to ".report.pdf.part", or ".report.pdf (1).part" when that is
// taken.
gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
  auto transfer = std::make_unique<Transfer>();
  transfer->folder = download_folder();
  transfer->name = safe_file_name(suggested ? suggested : "");
  std::error_code error;
  fs::create_directories(transfer->folder, error);
  const auto partial = free_destination(transfer->folder, "." + transfer->name + ".part", exists);
  if (error || !partial) {
    report(transfer->name, error ? error.message() : "no free name in " + transfer->folder.string());
    webkit_download_cancel(download);
    return TRUE;
  }
  transfer->partial = *partial;
  std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(partial->c_str(), nullptr, nullptr), g_free);
  webkit_download_set_destination(download, uri.get());
  // The download object takes ownership of the Transfer and frees it through the destroy callback.
  g_object_set_data_full(G_OBJECT(download), "brambleworth-transfer", transfer.release(),
                         [](gpointer data) { delete static_cast<Transfer*>(data); });
  return TRUE;
}

// A download without a Transfer, cancelled before its destination, is ignored. Setting failed
// makes a later finished signal skip the rename.
void on_failed(WebKitDownload* download, GError* error, gpointer) {
  Transfer* transfer = transfer_of(download);
  if (!transfer) return;
  transfer->failed = true;
  std::error_code ignored;
  fs::remove(transfer->partial, ignored);
  report(transfer->name, error ? error->message : "unknown error");
}

void on_finished(WebKitDownload* download, gpointer) {
  Transfer* transfer = transfer_of(download);
  if (!transfer || transfer->failed) return;
  // The final name is chosen now: another download may have taken it meanwhile.
  const auto final_path = free_destination(transfer->folder, transfer->name, exists);
  std::error_code error;
  if (final_path) fs::rename(transfer->partial, *final_path, error);
  // Without a free name, or when the rename fails, the partial file is deleted so no leftover file
  // remains.
  if (!final_path || error) {
    fs::remove(transfer->partial, error);
    report(transfer->name, final_path ? error.message() : "no free name in " + transfer->folder.string());
  }
}

// Key under which the view keeps its own copy of the home address.
constexpr const char* home_key = "brambleworth-download-home";

// The context is shared by views, so downloads of other views are skipped by comparing views. The
// home address is read from the data save_downloads_of set before connecting this handler.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer view) {
  if (webkit_download_get_web_view(download) != view) return;
  const auto* home = static_cast<const manifest::Url*>(g_object_get_data(G_OBJECT(view), home_key));
  const std::string address = webkit_uri_request_get_uri(webkit_download_get_request(download));
  if (!is_own_download(address, *home)) {
    std::fprintf(stderr, "download from %s refused: the application's page did not start it\n",
                 reported_address(address).c_str());
    webkit_download_cancel(download);
    return;
  }
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(on_finished), nullptr);
}

}  // namespace

// The home copy belongs to the view and is deleted with it; g_signal_connect_object drops the
// handler when the view goes away, so the context does not call back with a dead view.
void save_downloads_of(WebKitWebView* view, const manifest::Url& home) {
  g_object_set_data_full(G_OBJECT(view), home_key, std::make_unique<manifest::Url>(home).release(),
                         [](gpointer data) { delete static_cast<manifest::Url*>(data); });
  g_signal_connect_object(webkit_web_view_get_context(view), "download-started", G_CALLBACK(on_download_started),
                          view, GConnectFlags(0));
}

}  // namespace shell
