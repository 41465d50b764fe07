// A game held longer than its time-out (stopped and let go on, as Ctrl+Z
// and fg, or a machine put to sleep, hold it) goes on in its page, which
// kept pinging meanwhile. A game that dies, killed or stopped by Ctrl+C,
// whether the page is idle or a command is on its way, leaves the page
// saying what to do.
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

  // Stopped by Ctrl+C with a command on its way.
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
  await sleep(300);
  process.kill(other.run.proc.pid, 'SIGINT');
  process.kill(other.run.proc.pid, 'SIGCONT');
  await saysWhatToDo(second, 'stopped by Ctrl+C with a command on its way');
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  if (context) await context.close().catch(() => {});
  if (other.run && other.run.proc.exitCode === null && other.run.proc.signalCode === null) other.run.proc.kill('SIGKILL');
  fs.rmSync(other.home, { recursive: true, force: true });
}
finish(run, tmp);
