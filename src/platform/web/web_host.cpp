/*
 * Passes each call of plyx::web on to the page's host object through a small JavaScript function.
 * Text crosses as a pointer and a byte count, truth values as 0 or 1. Waiting for a key, sleeping
 * and opening the storage suspend the C++ stack until a promise settles, so the page keeps running
 * meanwhile; the other calls do not wait.
 */
#include "platform/web/web_host.h"

#include <emscripten.h>

// The page gives each running program a `host` object on its Module; these
// calls are all that the C++ side knows of it.

// clang-format off
EM_JS(void, plyx_present, (const std::uint32_t* cells, int row, int column, int shape), {
  Module.host.present(HEAPU32.subarray(cells >> 2, (cells >> 2) + 2000), row, column, shape);
});
// The length goes along because a string_view need not end in a zero byte.
EM_JS(void, plyx_append_log, (const char* text, int length), {
  Module.host.appendLog(UTF8ToString(text, length));
});
EM_JS(void, plyx_key_command, (int scan_code, const char* text, int length), {
  Module.host.keyCommand(scan_code, UTF8ToString(text, length));
});
EM_JS(int, plyx_plain_mode, (), { return Module.host.plainMode() ? 1 : 0; });
EM_ASYNC_JS(int, plyx_next_key, (), { return await Module.host.nextKey(); });
EM_JS(int, plyx_key_waiting, (), { return Module.host.keyWaiting() ? 1 : 0; });
EM_ASYNC_JS(void, plyx_sleep, (int milliseconds), { await Module.host.sleep(milliseconds); });
EM_JS(void, plyx_start_tone, (int hertz), { Module.host.startTone(hertz); });
EM_JS(void, plyx_stop_tone, (), { Module.host.stopTone(); });
EM_JS(void, plyx_beep, (), { Module.host.beep(); });
// A failed load is reported but still resolves, so placeGame is reached either way. It must come
// after the load, which makes the folder match the stored copy and could remove files placed
// earlier.
EM_ASYNC_JS(void, plyx_open_storage, (), {
  FS.mkdir('/plyx');
  FS.mount(IDBFS, {}, '/plyx');
  await new Promise((resolve) => FS.syncfs(true, (error) => {
    if (error) Module.host.storageFailed(error);
    resolve();
  }));
  await Module.host.placeGame(FS);
});
EM_JS(void, plyx_program_ended, (), { Module.host.programEnded(); });
// clang-format on

namespace plyx::web {

// The 2000 in plyx_present is written into its JavaScript, where a change of kRows or kColumns
// would not reach it.
static_assert(kRows * kColumns == 2000, "the page reads 2000 cells");

void Present(const Cell* cells, int row, int column, int shape) { plyx_present(cells, row, column, shape); }
void AppendLog(std::string_view utf8) { plyx_append_log(utf8.data(), static_cast<int>(utf8.size())); }
void KeyCommand(int scanCode, std::string_view command) {
  plyx_key_command(scanCode, command.data(), static_cast<int>(command.size()));
}
bool PlainMode() { return plyx_plain_mode() != 0; }
int NextKey() { return plyx_next_key(); }
bool KeyWaiting() { return plyx_key_waiting() != 0; }
void Sleep(int milliseconds) { plyx_sleep(milliseconds); }
void StartTone(int hertz) { plyx_start_tone(hertz); }
void StopTone() { plyx_stop_tone(); }
void Beep() { plyx_beep(); }
void OpenStorage() { plyx_open_storage(); }
void ProgramEnded() { plyx_program_ended(); }

}  // namespace plyx::web
