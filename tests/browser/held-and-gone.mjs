// A game held longer than its time-out (stopped and let go on, as Ctrl+Z
// and fg, or a machine put to sleep, hold it) goes on in its page, which
// kept pinging meanwhile. A game that dies, killed or stopped by Ctrl+C,
// whether the page is idle or a command is on its way, leaves the page
// saying what to do; so does a game that went on in a second window and
// ended when that window was closed, in the first window, which had said
// that the game goes on in another. A window left open on a game that has
// ended, loaded again at the same address once the game was started again,
// is told by the new game that its game has ended.
//
//   node held-and-gone.mjs <fixture game binary>
import fs from 'node:fs';
import { check, commandsOf, finish, freshHome, launchBrowser, openGame, sleep, startGame, waitFor } from './support.mjs';

const [game] = process.argv.slice(2);
if (!game) {
  console.error('usage: node held-and-gone.mjs <fixture game binary>');
  process.exit(2);
}

// What the page says once the game is gone.
async function saysWhatToDo(page, what) {
  const said = await waitFor('the page to see the game gone',
    () => page.evaluate(() => state === 'X' && document.getElementById('conreg').innerText), 15000).catch(() => '');
  check(/Server process not responding!/.test(said) && /Please close this window and restart\./.test(said),
    `${what}: the page says the game is gone and what to do: ${JSON.stringify(said.slice(-120))}`);
  check(await page.$('#comform') === null, `${what}: the command box is gone`);
}

const tmp = freshHome('held');
const run = startGame(game, tmp, { FIXTURE_CHAIN: 'echo' });
const other = { home: freshHome('gone'), run: null };
const third = { home: freshHome('two-windows'), run: null, again: null };

let context;
try {
  await run.address();
  context = await launchBrowser(tmp);
  const page = await openGame(context, run.started().pageUrl);
  const { play } = await commandsOf(page);
  check(/Turn 1: lamp/.test(await play('lamp')), 'the game answers');

  // Held for 6 seconds, past the keep-alive and grace of 4: the page's
  // pings wait for it, and it goes on when it is let go.
  process.kill(run.proc.pid, 'SIGSTOP');
  await sleep(6000);
  process.kill(run.proc.pid, 'SIGCONT');
  await sleep(1000);
  check(run.proc.exitCode === null && run.proc.signalCode === null,
    `the game held goes on (${run.proc.exitCode} ${run.proc.signalCode}): ${run.log.join('').trim()}`);
  check(/Turn 2: hall/.test(await play('hall')), 'the game held answers the next command');

  // Killed while the page waits: the next ping finds no game.
  process.kill(run.proc.pid, 'SIGKILL');
  await saysWhatToDo(page, 'killed while idle');

  // Stopped by Ctrl+C with a command on its way and two more typed after
  // it, which the page tells as not played.
  other.run = startGame(game, other.home, { FIXTURE_CHAIN: 'echo' });
  await other.run.address();
  const second = await context.newPage();
  second.on('pageerror', (e) => check(false, `no script error in the second page (${e.message})`));
  await second.goto(other.run.started().pageUrl);
  await second.waitForSelector('#startit', { state: 'visible' });
  await second.click('#start');
  const commands2 = await commandsOf(second);
  check(/Turn 1: lamp/.test(await commands2.play('lamp')), 'the second game answers');
  process.kill(other.run.proc.pid, 'SIGSTOP');
  await second.fill('#command', 'hall');
  await second.press('#command', 'Enter');
  await second.keyboard.type('more1\nmore2\n');
  await sleep(300);
  process.kill(other.run.proc.pid, 'SIGINT');
  process.kill(other.run.proc.pid, 'SIGCONT');
  await saysWhatToDo(second, 'stopped by Ctrl+C with a command on its way');
  const told = (await second.evaluate(() => document.getElementById('conreg').innerText)).replace(/\s+/g, ' ');
  check(/\? more1 \(not played\) \? more2 \(not played\) Server process not responding!/.test(told),
    `the commands that waited are told as not played: ${JSON.stringify(told.slice(-140))}`);

  // A second window takes the game over; the first says so. The second is
  // closed: nothing keeps the game going, and it ends at its time-out; the
  // first window then says that the game is gone and what to do.
  third.run = startGame(game, third.home, { FIXTURE_CHAIN: 'echo' });
  const address = await third.run.address();
  const first = await openGame(context, third.run.started().pageUrl);
  check(/Turn 1: lamp/.test(await (await commandsOf(first)).play('lamp')), 'the first window plays');
  const taking = await context.newPage();
  taking.on('pageerror', (e) => check(false, `no script error in the window taking over (${e.message})`));
  await taking.goto(address);
  await taking.waitForSelector('#startit', { state: 'visible' });
  await taking.click('#start');
  check(/Turn 2: hall/.test(await (await commandsOf(taking)).play('hall')), 'the second window plays on');
  const overtaken = await waitFor('the first window to see the game go on in another',
    () => first.evaluate(() => /goes on in another window/.test(document.getElementById('conreg').innerText)), 15000)
    .catch(() => false);
  check(overtaken, 'the first window says that the game goes on in another');
  await taking.close();
  const ended = await Promise.race([third.run.exited, sleep(20000).then(() => null)]);
  check(ended !== null && ended.code === 1,
    `with the second window closed, the game ends at its time-out: ${JSON.stringify(ended)}`);
  await saysWhatToDo(first, 'the game ended after it went on in another window');
  check(!/goes on in another window/.test(await first.evaluate(() => document.getElementById('conreg').innerText)),
    'the first window no longer says that the game goes on in another');

  // The game started again (on a port of its own: the address of the first
  // window is taken to it, with the secret of the run that ended).
  fs.rmSync(`${third.home}/url`, { force: true });  // where the browser command writes the address it was handed
  third.again = startGame(game, third.home, { FIXTURE_CHAIN: 'echo' });
  const stale = new URL(address);
  stale.port = new URL(await third.again.address()).port;
  const response = await first.goto(stale.href).catch((e) => e);
  const word = response instanceof Error ? String(response) : await first.evaluate(() => document.body.innerText);
  check(!(response instanceof Error) && response.status() === 200 && /This window's game has ended/.test(word) &&
    /Please close this window/.test(word), `an old window loaded again is told that its game has ended: ${word}`);
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  if (context) await context.close().catch(() => {});
  for (const r of [other.run, third.run, third.again]) {
    if (r && r.proc.exitCode === null && r.proc.signalCode === null) r.proc.kill('SIGKILL');
  }
  fs.rmSync(other.home, { recursive: true, force: true });
  fs.rmSync(third.home, { recursive: true, force: true });
}
finish(run, tmp);
