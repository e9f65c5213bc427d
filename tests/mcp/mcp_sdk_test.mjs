// The MCP server (plyx --mcp) driven by the official MCP TypeScript SDK's
// client over stdio: the tools listed, the demo won through tool calls, a
// peek that changes nothing, bad arguments answered with an error result.
// Usage: node mcp_sdk_test.mjs PLYX DEMO_DIR (exit 77: skipped).
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

let Client, StdioClientTransport;
try {
  ({ Client } = await import("@modelcontextprotocol/sdk/client/index.js"));
  ({ StdioClientTransport } = await import("@modelcontextprotocol/sdk/client/stdio.js"));
} catch {
  console.log("skipped: the MCP SDK is not installed (npm ci --prefix tests/mcp)");
  process.exit(77);
}

const [plyx, demoDir] = process.argv.slice(2);

// A scratch copy of the demo for this test alone.
async function open() {
  const dir = mkdtempSync(join(tmpdir(), "plyx-mcp-"));
  for (const file of readdirSync(demoDir)) cpSync(join(demoDir, file), join(dir, file));
  const transport = new StdioClientTransport({
    command: plyx,
    args: ["--mcp", "--seed", "1", join(dir, "HOLLOW")],
    stderr: "pipe",
  });
  const client = new Client({ name: "plyx-test", version: "1.0.0" });
  await client.connect(transport);
  return { client, close: async () => { await client.close(); rmSync(dir, { recursive: true, force: true }); } };
}

const text = (result) => result.content.map((part) => part.text).join("");
const play = (client, line) => client.callTool({ name: "play", arguments: { line } });

test("the tools are listed with their arguments", async () => {
  const { client, close } = await open();
  try {
    const { tools } = await client.listTools();
    assert.deepEqual(tools.map((tool) => tool.name).sort(), [
      "inventory", "load_state", "map", "peek", "play", "restart", "save_state", "status", "undo", "valid_actions",
    ]);
    const playTool = tools.find((tool) => tool.name === "play");
    assert.deepEqual(playTool.inputSchema.required, ["line"]);
  } finally {
    await close();
  }
});

test("the demo is won through tool calls, with a peek on the way that changes nothing", async () => {
  const { client, close } = await open();
  try {
    const pause = await play(client, "");
    assert.equal(pause.structuredContent.state.waiting, "yes_no");
    assert.equal(pause.structuredContent.state.prompt, "Would you like to read the instructions ? ");
    const first = await play(client, "n");
    assert.equal(first.structuredContent.state.waiting, "command");
    assert.equal(first.structuredContent.text,
      "\n\nGrass grows long around a leaning oak. To the north the hill opens\n" +
      "into a dark hollow. A rusted gate bars the way east, and a trodden\n" +
      "path leads west.\n  a tin lamp\n\nNow what? ");

    const before = (await client.callTool({ name: "status", arguments: {} })).structuredContent;
    const peeked = await client.callTool({ name: "peek", arguments: { line: "get lamp" } });
    assert.equal(peeked.isError, false);
    assert.equal(peeked.structuredContent.text, "\nI'm now carrying the tin lamp.\n\nNow what? ");
    assert.equal(peeked.structuredContent.state.carried.length, 1);
    const after = (await client.callTool({ name: "status", arguments: {} })).structuredContent;
    assert.deepEqual(after, before);

    const actions = await client.callTool({ name: "valid_actions", arguments: {} });
    assert.deepEqual(actions.structuredContent.actions.map((action) => action.line),
      ["north", "west", "get lamp", "light lamp"]);

    for (const line of ["help", "east", "list exits", "w", "help"]) await play(client, line);
    const map = await client.callTool({ name: "map", arguments: {} });
    assert.deepEqual(map.structuredContent.rooms.map((room) => room.name), ["A Quiet Glade", "A Ring of Stones"]);

    const won = await play(client, "amaranth");
    assert.equal(won.structuredContent.text,
      "\nThe stones ring like bells. The hilltop fades, and cool night air\n" +
      "closes around you.\n" +
      "Still water mirrors a moon that is not in the sky above. You have\n" +
      "found the hidden heart of the hill.\n\n" +
      "*** Congratulations. We have won the game. ***\n\n" +
      "I visited 3 locations (out of 11), in 6 turns.\n" +
      "You scored 20 out of a possible 60 points.\n" +
      "(This game was SAVEd 0 times and RESTOREd 0 times.)\n");
    assert.equal(won.structuredContent.state.waiting, "ended");
    assert.equal(won.structuredContent.state.ending, "won");
    assert.match(text(won), /the game has ended: won\]$/);
  } finally {
    await close();
  }
});

test("bad arguments give an error result, and the server goes on", async () => {
  const { client, close } = await open();
  try {
    const wrongType = await client.callTool({ name: "play", arguments: { line: 5 } });
    assert.equal(wrongType.isError, true);
    assert.equal(text(wrongType), 'the argument "line" must be a string');
    const missing = await client.callTool({ name: "load_state", arguments: {} });
    assert.equal(missing.isError, true);
    assert.equal(text(missing), 'the argument "state_id" must be a whole number');
    const unknown = await client.callTool({ name: "load_state", arguments: { state_id: 9 } });
    assert.equal(unknown.isError, true);
    assert.equal(text(unknown), "no snapshot 9");
    const tooLong = await play(client, "x".repeat(81));
    assert.equal(tooLong.isError, true);
    assert.equal(text(tooLong), "the line has 81 characters; a line holds at most 80");
    await assert.rejects(client.callTool({ name: "fly", arguments: {} }), /unknown tool fly/);
    const still = await client.callTool({ name: "status", arguments: {} });
    assert.equal(still.structuredContent.waiting, "return");
  } finally {
    await close();
  }
});

test("save_state and load_state put the game back; undo and restart go through the game", async () => {
  const { client, close } = await open();
  try {
    await play(client, "");
    await play(client, "n");
    const saved = await client.callTool({ name: "save_state", arguments: {} });
    const id = saved.structuredContent.state_id;
    await play(client, "get lamp");
    const inventory = await client.callTool({ name: "inventory", arguments: {} });
    assert.equal(text(inventory), "Carried: tin lamp. Worn: nothing.");
    const undone = await client.callTool({ name: "undo", arguments: {} });
    assert.equal(undone.structuredContent.state.carried.length, 0);
    await play(client, "w");
    const loaded = await client.callTool({ name: "load_state", arguments: { state_id: id } });
    assert.equal(loaded.structuredContent.room, 2);
    await play(client, "w");
    const restarted = await client.callTool({ name: "restart", arguments: {} });
    assert.equal(restarted.structuredContent.state.room, 2);
    assert.equal(restarted.structuredContent.state.moves, 0);
  } finally {
    await close();
  }
});
