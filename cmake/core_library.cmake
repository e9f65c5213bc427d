# The core library, plyxcore: every subsystem of the interpreter, defined
# once for both builds. Each build adds the front ends that it has (the
# native build: the terminal and the stop signals of a process; the web
# build: the page's console) with plyx_add_core_library(). Every source is
# named here: a new file joins the list of its folder.
# The screen, the keyboard and the printed transcript as the game uses them.
set(PLYX_CONSOLE_SOURCES
  src/console/console_state.cpp
  src/console/game_output.cpp
  src/console/key_help.cpp
  src/console/keyboard_stream.cpp
  src/console/line_editor.cpp
  src/console/pause_and_tone.cpp
  src/console/screen.cpp
  src/console/status_line.cpp
  src/console/transcript.cpp
)

# The game files and the world they hold.
set(PLYX_DATABASE_SOURCES
  src/database/change_journal.cpp
  src/database/loader.cpp
  src/database/queries.cpp
  src/database/random.cpp
  src/database/records.cpp
  src/database/score.cpp
  src/database/session_state.cpp
  src/database/text.cpp
  src/database/verb_table.cpp
  src/database/word_index.cpp
  src/database/world.cpp
)

# The description file and its markers.
set(PLYX_DESCRIPTIONS_SOURCES
  src/descriptions/description_printer.cpp
  src/descriptions/markers.cpp
)

# The commands of the game files.
set(PLYX_ENGINE_SOURCES
  src/engine/action_moves.cpp
  src/engine/action_texts.cpp
  src/engine/actions.cpp
  src/engine/change_exit.cpp
  src/engine/command_trace.cpp
  src/engine/condition_fields.cpp
  src/engine/conditions.cpp
  src/engine/prompts.cpp
  src/engine/redirection.cpp
  src/engine/run_commands.cpp
  src/engine/token_list.cpp
  src/engine/token_table.cpp
  src/engine/variables.cpp
  src/engine/yes_no.cpp
)

# Typed sentences.
set(PLYX_PARSER_SOURCES
  src/parser/analyse.cpp
  src/parser/find_object.cpp
  src/parser/listing.cpp
  src/parser/normalise.cpp
  src/parser/sentence.cpp
  src/parser/word_classes.cpp
  src/parser/word_list.cpp
)

# Save and restore.
set(PLYX_SAVES_SOURCES
  src/saves/file_name.cpp
  src/saves/game_disk.cpp
  src/saves/restore_game.cpp
  src/saves/save_game.cpp
  src/saves/saved_game.cpp
)

# Start-up, the turn loop and the endings.
set(PLYX_SESSION_SOURCES
  src/session/ending.cpp
  src/session/installed_demo.cpp
  src/session/line_commands.cpp
  src/session/program.cpp
  src/session/program_state.cpp
  src/session/run_game.cpp
  src/session/startup.cpp
  src/session/turn_state.cpp
  src/session/undo.cpp
  src/session/undo_snapshot.cpp
)

# The built-in verbs.
set(PLYX_VERBS_SOURCES
  src/verbs/attack.cpp
  src/verbs/built_in_verbs.cpp
  src/verbs/combat_target.cpp
  src/verbs/confirm_quit.cpp
  src/verbs/consumables.cpp
  src/verbs/creature_refusal.cpp
  src/verbs/creature_words.cpp
  src/verbs/creatures_turn.cpp
  src/verbs/devices.cpp
  src/verbs/dispatch.cpp
  src/verbs/dropping.cpp
  src/verbs/every_capable.cpp
  src/verbs/every_noun.cpp
  src/verbs/inventory.cpp
  src/verbs/load_rule.cpp
  src/verbs/locks.cpp
  src/verbs/manipulation.cpp
  src/verbs/movement.cpp
  src/verbs/observation.cpp
  src/verbs/opening.cpp
  src/verbs/put.cpp
  src/verbs/reading.cpp
  src/verbs/room_view.cpp
  src/verbs/score_report.cpp
  src/verbs/shooting.cpp
  src/verbs/taking.cpp
  src/verbs/talking.cpp
  src/verbs/throwing.cpp
  src/verbs/verb_words.cpp
  src/verbs/wearing.cpp
)

# The platform services that every build has, and the consoles that need
# no terminal: plain, scripted, and the forms of the web page's keys and
# cells (native tests cover them too).
set(PLYX_PLATFORM_SOURCES
  src/platform/child_process.cpp
  src/platform/clock.cpp
  src/platform/console.cpp
  src/platform/cp437.cpp
  src/platform/disk.cpp
  src/platform/escape_sequence.cpp
  src/platform/files.cpp
  src/platform/options.cpp
  src/platform/output_file.cpp
  src/platform/own_lines.cpp
  src/platform/printed_page.cpp
  src/platform/printer_file.cpp
  src/platform/program_path.cpp
  src/platform/recording_console.cpp
  src/platform/screen_cells.cpp
  src/platform/standard_streams.cpp
  src/platform/plain/plain_console.cpp
  src/platform/scripted/scripted_console.cpp
  src/platform/scripted/scripted_disk.cpp
  src/platform/web/web_page.cpp
)

# The front ends of a process on this system: the terminal console and the
# stop signals.
set(PLYX_NATIVE_FRONT_END_SOURCES
  src/platform/stop_signals.cpp
  src/platform/terminal/terminal_console.cpp
  src/platform/terminal/terminal_drawing.cpp
  src/platform/terminal/terminal_keys.cpp
  src/platform/terminal/terminal_opening.cpp
  src/platform/terminal/terminal_restore.cpp
)

# The front end of the web page (the WebAssembly build).
set(PLYX_WEB_FRONT_END_SOURCES
  src/platform/web/web_console.cpp
  src/platform/web/web_host.cpp
  src/platform/web/web_stop_signals.cpp
)

# plyx_add_core_library(FRONT_END_SOURCE...): the library of every
# subsystem and the given front ends.
function(plyx_add_core_library)
  set(sources)
  foreach(source IN LISTS PLYX_CONSOLE_SOURCES PLYX_DATABASE_SOURCES PLYX_DESCRIPTIONS_SOURCES
                          PLYX_ENGINE_SOURCES PLYX_PARSER_SOURCES PLYX_SAVES_SOURCES PLYX_SESSION_SOURCES
                          PLYX_VERBS_SOURCES PLYX_PLATFORM_SOURCES ARGN)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${source})
  endforeach()
  add_library(plyxcore STATIC ${sources})
  target_include_directories(plyxcore PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(plyxcore PUBLIC PLYX_VERSION="${PROJECT_VERSION}")
endfunction()
