// Commands typed faster than the game answers: a double Enter at machine
// speed, and commands typed ahead while the game is held (stopped, as a
// slow turn holds it). They are played in the order typed, and each is
// echoed once, above its own reply; the page keeps one prompt anchor. Each
// command typed shows at once, those not yet sent as waiting; and a reload
// of the page while they wait drops none: the page that takes its place
// sends them, and the game plays each once, in the order typed.
//
//   node typing-ahead.mjs <fixture game binary>
import { check, commandsOf, finish, freshHome, launchBrowser, openGame, sleep, startGame, waitFor } from './support.mjs';

const [game] = process.argv.slice(2);
if (!game) {
  console.error('usage: node typing-ahead.mjs <fixture game binary>');
  process.exit(2);
}

const tmp = freshHome('typing-ahead');
const run = startGame(game, tmp, { FIXTURE_CHAIN: 'echo' });

// The page as the player reads it: each answer's text and the echo that
// ends it (the last prompt span: "? command" once a command was sent).
const shown = (page) => page.evaluate(() => [...document.getElementsByName('chunk')].map((c) => {
  const spans = c.querySelectorAll('span.query');
  const last = spans[spans.length - 1];
  return { text: c.textContent.replace(/\s+/g, ' ').trim(), echo: last ? last.textContent.replace(/\s+/g, ' ').trim() : '' };
}));

// Every command typed so far, in order, answered in that order ("Turn n:
// command", n counting on by one), each echoed at the end of the answer
// before its own reply.
const typed = [];
async function inOrder(page, what) {
  const chunks = await shown(page);
  const replies = chunks.slice(1);
  const got = replies.map((c) => (c.text.match(/Turn \d+: (\S+)/) || [])[1]);
  check(JSON.stringify(got) === JSON.stringify(typed), `${what}: played in the order typed: ${JSON.stringify(got)}`);
  const turns = replies.map((c) => Number((c.text.match(/Turn (\d+):/) || [])[1]));
  check(turns.every((t, k) => k === 0 || t === turns[k - 1] + 1), `${what}: one turn each: ${JSON.stringify(turns)}`);
  const echoes = chunks.slice(0, -1).map((c) => c.echo);
  check(JSON.stringify(echoes) === JSON.stringify(typed.map((c) => `? ${c}`)),
    `${what}: each command echoed above its own reply: ${JSON.stringify(echoes)}`);
  const anchors = await page.evaluate(() => document.querySelectorAll('[id=prompt]').length);
  check(anchors === 1, `${what}: one prompt anchor (${anchors})`);
}

async function answered(page, count) {
  await waitFor(`${count} answers`, async () => (await page.evaluate(() => document.getElementsByName('chunk').length)) >= count);
}

let context;
try {
  await run.address();
  context = await launchBrowser(tmp);
  const page = await openGame(context, run.started().pageUrl);
  const { chunkCount, lastChunk, play } = await commandsOf(page);

  // Two commands sent with a double Enter at machine speed: the second
  // goes in the same moment as the first.
  await page.evaluate(() => {
    const box = document.getElementById('command');
    const form = document.getElementById('inform');
    box.value = 'lamp';
    form.requestSubmit();
    box.value = 'hall';
    form.requestSubmit();
  });
  typed.push('lamp', 'hall');
  await answered(page, 3);
  await inOrder(page, 'a double Enter');

  // Two commands typed ahead while the game is held for 300 ms, ten times.
  await page.focus('#command');
  for (let k = 1; k <= 10; k++) {
    const before = await chunkCount();
    process.kill(run.proc.pid, 'SIGSTOP');
    await page.keyboard.type(`first${k}\nsecond${k}\n`);
    typed.push(`first${k}`, `second${k}`);
    await sleep(300);
    process.kill(run.proc.pid, 'SIGCONT');
    await answered(page, before + 2);
  }
  await inOrder(page, 'typed ahead of a held game');

  // And the game goes on as before, one command at a time.
  await play('last');
  typed.push('last');
  await inOrder(page, 'a command after them');
  check(await page.inputValue('#command') === '', 'the command field is empty');

  // Three commands typed while the game is held: each is shown at once,
  // the first sent (echoed where the last reply's prompt stands), the
  // others below it, as waiting.
  const turnBefore = Number(((await lastChunk()).match(/Turn (\d+):/) || [])[1]);
  process.kill(run.proc.pid, 'SIGSTOP');
  await page.keyboard.type('held1\nheld2\nheld3\n');
  const seen = (await page.evaluate(() => document.getElementById('gameview').innerText)).replace(/\s+/g, ' ');
  const at = ['? held1', '? held2 (waiting)', '? held3 (waiting)'].map((t) => seen.indexOf(t));
  check(at.every((k, i) => k >= 0 && (i === 0 || k > at[i - 1])) && !/held1 \(waiting\)/.test(seen),
    `commands typed while the game is held show at once, as waiting: ${JSON.stringify(seen.slice(-120))}`);

  // The page loaded again while they wait (and while the game is held):
  // none is dropped.
  const reloading = page.reload();
  await sleep(500);
  process.kill(run.proc.pid, 'SIGCONT');
  await reloading;
  await page.waitForSelector('#startit', { state: 'visible' });
  await page.click('#start');
  await waitFor('the last command typed played', async () => /Turn \d+: held3/.test(await lastChunk()));
  const after = await shown(page);
  const replies = after.map((c) => c.text.match(/Turn (\d+): (\S+)/)).filter((m) => m).map((m) => `${m[1]} ${m[2]}`);
  check(replies[replies.length - 1] === `${turnBefore + 3} held3` &&
    replies.every((r, k) => k === 0 || Number(r.split(' ')[0]) === Number(replies[k - 1].split(' ')[0]) + 1),
  `after a reload the game has played each command typed, once, in order: ${turnBefore} then ${JSON.stringify(replies)}`);
  check(!/not played|waiting/.test(await page.evaluate(() => document.getElementById('gameview').innerText)),
    'nothing is left waiting or told as not played');
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  if (run.proc.exitCode === null) process.kill(run.proc.pid, 'SIGCONT');
  if (context) await context.close().catch(() => {});
}
finish(run, tmp);
