// The page as it is read, on a phone: its language and its width, the
// first reply read out by a screen reader, a reply taller than the window
// shown from its start (and one that fits, to its end), and a game whose
// last turn was played in the console taken up in the page with that
// turn's markup whole.
//
//   node reading.mjs <game binary>
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { check, checkEarlyEvents, commandsOf, finish, freshHome, launchBrowser, startGame } from './support.mjs';

const [game] = process.argv.slice(2);
if (!game) {
  console.error('usage: node reading.mjs <game binary>');
  process.exit(2);
}

const tmp = freshHome('reading');
// The last turn played in the console with line editing, its commands
// replayed from a file (each echoed with markup the console leaves out).
const commandFile = path.join(tmp, 'console.cmd');
fs.writeFileSync(commandFile, 'Wiz: 1\nREPLY: begin\nREPLY: no\n');
const played = spawnSync(game, ['-n', '-C', `-c${commandFile}`],
  { cwd: tmp, env: { ...process.env, HOME: tmp }, stdio: ['ignore', 'pipe', 'pipe'], timeout: 30000 });
const run = startGame(game, tmp, {}, [], { fresh: false });

// Where the newest reply stands in the window: its command's echo (the
// last prompt span of the answer before it), the end of the page, and
// whether the two fit in the window together.
const view = (page) => page.evaluate(() => {
  const chunks = document.getElementsByName('chunk');
  const before = chunks[chunks.length - 2].querySelectorAll('span.query');
  const top = before[before.length - 1].getBoundingClientRect().top;
  const bottom = document.getElementById('conbot').getBoundingClientRect().bottom;
  return { top, bottom, height: window.innerHeight, fits: bottom - top <= window.innerHeight };
});

let context;
try {
  check(played.status === 0, `a game played in the console first (${played.status}: ${played.stderr})`);
  await run.address();
  context = await launchBrowser(tmp, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (e) => check(false, `no script error (${e.message})`));
  await page.goto(run.started().pageUrl);
  await page.waitForSelector('#startit', { state: 'visible' });
  await checkEarlyEvents(page);

  // The page says its language, and is laid out as wide as the phone.
  check(await page.evaluate(() => document.documentElement.lang) === 'en', 'the page says its language');
  const width = await page.evaluate(() => [window.innerWidth, document.documentElement.scrollWidth]);
  check(width[0] === 390 && width[1] <= 390, `the page is laid out as wide as the phone: ${JSON.stringify(width)}`);

  // Each reply is added to the transcript once the game is shown, and not
  // in the same moment as the game is shown: a screen reader announces only
  // what is added to a transcript it already knows.
  await page.evaluate(() => {
    window.added = [];
    const game = document.getElementById('gameview');
    new MutationObserver((records) => {
      const shownNow = records.some((r) => r.target === game && r.type === 'attributes');
      for (const r of records) {
        for (const n of r.addedNodes) {
          if (n.nodeType !== 1 || n.getAttribute('name') !== 'chunk') continue;
          window.added.push({ shown: getComputedStyle(game).display !== 'none', withTheGame: shownNow });
        }
      }
    }).observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['style'] });
  });
  await page.tap('#start');
  const commands = await commandsOf(page);
  const added = await page.evaluate(() => window.added);
  check(added.length >= 1 && added[0].shown && !added[0].withTheGame,
    `the first reply is added to the transcript after the game is shown: ${JSON.stringify(added)}`);

  // The turn played in the console is shown again with its markup whole:
  // the echo of its command a prompt span, no attribute with quotes in it.
  const resumed = await page.evaluate(() => {
    const c = document.getElementsByName('chunk')[0];
    return {
      text: c.textContent,
      echoes: [...c.querySelectorAll('span.query')].map((s) => s.textContent.replace(/\s+/g, ' ').trim()),
      quoted: [...c.querySelectorAll('*')].flatMap((e) => [...e.attributes].map((a) => a.value))
        .filter((v) => v.includes('"')),
    };
  });
  check(resumed.echoes.includes('? no'), `the console's command echoed as a prompt: ${JSON.stringify(resumed.echoes)}`);
  check(resumed.quoted.length === 0 && !/class=|name=/.test(resumed.text),
    `the markup of the turn comes whole: ${JSON.stringify(resumed.quoted)}`);

  // A reply that fits below its command ends the view at the command
  // field; a taller one is shown from its start, its command at the top.
  // A window as low as a phone's held sideways with its keyboard up.
  await page.setViewportSize({ width: 390, height: 240 });
  let tall = 0;
  let fitting = 0;
  for (const command of ['look', 'e', 'w', 'inventory', 'nw', 'se']) {
    await commands.play(command);
    const v = await view(page);
    if (v.fits) {
      fitting++;
      check(v.bottom <= v.height + 1, `"${command}" fits: the view ends at the command field: ${JSON.stringify(v)}`);
    } else {
      tall++;
      check(Math.abs(v.top) <= 1, `"${command}" is taller than the window: shown from its start: ${JSON.stringify(v)}`);
    }
  }
  check(tall > 0 && fitting > 0, `replies taller than the window and replies that fit (${tall} and ${fitting})`);
} catch (e) {
  check(false, String(e && e.stack || e));
} finally {
  if (context) await context.close().catch(() => {});
}
finish(run, tmp);
