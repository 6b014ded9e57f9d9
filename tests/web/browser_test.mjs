// The browser build played in Debian's headless Chromium, as a child on a tablet would:
//   node browser_test.mjs --site DIR --reference PNG --out DIR
// The page is served from 127.0.0.1 alone, from a fresh browser profile. It checks that the loading bar, the
// splash and the home screen appear (screenshots in --out), that the home screen looks like the desktop's
// headless picture of the same moment (--reference, see TOLERANCE), that touches open the character
// selection, pick Pipkin, dress him in the pumpkin costume in the dress-up scene and go back, that after a reload
// the costume is still worn, that time and sound stand still while the page is hidden, that no request leaves
// 127.0.0.1 and the console shows no error. It taps the jukebox on the home screen and prints the game's
// frame figures while everyone dances; it ends with the whole run's frame figures, its long frames and
// "N passed, N failed".
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {compare, decodePng, spread} from './png.mjs';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
if (!options.site || !options.out) {
  console.error('usage: node browser_test.mjs --site DIR --out DIR [--reference PNG]');
  process.exit(2);
}
fs.mkdirSync(options.out, {recursive: true});
const here = path.dirname(new URL(import.meta.url).pathname);
const WIDTH = 1280, HEIGHT = 720;
// The home screen against the desktop's picture of the same moment, both cut into 48x27 blocks: the mean
// colour difference of the blocks must stay under 3 (of 255) and at most 2% of the blocks may differ by more
// than 48. Measured on 2 January: 0.28 and 0% (two browser runs differ from each other by 0.09). The margin
// is for what legitimately differs: the characters move in real time in the browser but by fixed steps on the
// desktop, and WebGL filters scaled pictures a little differently from our software drawing. A missing
// layer, a wrong colour order or a misplaced picture moves both figures far beyond it.
const TOLERANCE = {meanDifference: 3, farShare: 0.02};
// Places on the game's 1920x1080 screen, origin at the bottom left (as in the desktop's scripts).
const DRESS_UP = [395, 630], PIPKIN_BUTTON = [450, 660], BACK = [120, 960], JUKEBOX = [960, 640];
const HANGER_ROW = 550, PIPKIN_CHEST = [960, 300];
// The pumpkin items hang together on the second rail on the left (as in the desktop's tutorial script).
const PUMPKIN_PARTS = [['Shirt', 625], ['Pant', 450], ['Hat', 275], ['Shoes', 100]];

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- the server --------------------------------------------------------------------------------------
const server = spawn('python3', [path.join(here, '../../scripts/web/serve.py'), options.site, '--port', '0', '--quiet'],
                     {stdio: ['ignore', 'pipe', 'inherit']});
const origin = await new Promise((resolve, reject) => {
  let text = '';
  server.stdout.on('data', (chunk) => {
    text += chunk;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
    if (m) resolve(`http://127.0.0.1:${m[1]}`);
  });
  server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
});

// --- the browser -------------------------------------------------------------------------------------
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mooncap-browser-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--no-first-run', '--no-default-browser-check',
              '--disable-features=Translate,OptimizationHints,MediaRouter', '--autoplay-policy=user-gesture-required',
              `--window-size=${WIDTH},${HEIGHT}`];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox'); // Chromium refuses its sandbox as root
const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
                                        userDataDir: profile, args, defaultViewport: null});
const outside = [];
function watchRequest(url) {
  if (url.startsWith(origin + '/') || url.startsWith('data:') || url.startsWith('blob:')) return;
  outside.push(url);
}
browser.on('targetcreated', async (target) => {
  if (target.type() !== 'service_worker') return;
  try {
    const session = await target.createCDPSession();
    session.on('Network.requestWillBeSent', (event) => watchRequest(event.request.url));
    await session.send('Network.enable');
  } catch (error) { /* the worker went away */ }
});

const page = (await browser.pages())[0] || (await browser.newPage());
await page.setViewport({width: WIDTH, height: HEIGHT, hasTouch: true});
const input = await page.createCDPSession();
page.on('request', (request) => watchRequest(request.url()));
const lines = [], errors = [];
page.on('console', (message) => {
  const text = message.text();
  lines.push({text, at: Date.now()});
  if (message.type() === 'error') errors.push(text);
  if (process.env.MOONCAP_BROWSER_LOG) console.log(`  console: ${text}`);
});
page.on('pageerror', (error) => errors.push(String(error)));

async function waitForLine(pattern, timeoutMs, after = 0) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const found = lines.find((line) => line.at >= after && pattern.test(line.text));
    if (found) return found;
    await sleep(50);
  }
  return null;
}

// Touches in the game's coordinates (1920x1080 from the bottom left) on the 16:9 picture filling the page.
const toPage = ([x, y]) => ({x: (x * WIDTH) / 1920, y: HEIGHT - (y * HEIGHT) / 1080});
async function touch(type, point) {
  await input.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{...point, id: 1}]});
}
async function tap(at) {
  await touch('touchStart', toPage(at));
  await sleep(80);
  await touch('touchEnd', toPage(at));
}
async function drag(from, to, seconds) {
  await touch('touchStart', toPage(from));
  const steps = Math.max(2, Math.round(seconds * 30));
  for (let i = 1; i <= steps; i++) {
    await sleep((seconds * 1000) / steps);
    await touch('touchMove', toPage([from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps]));
  }
  await touch('touchEnd', toPage(to));
}
// Taps once a second (the first tap after a second) until a console line matches; the line or null.
async function tapUntil(at, pattern, tries, since) {
  for (let i = 0; i < tries; i++) {
    await sleep(1000);
    await tap(at);
    const line = await waitForLine(pattern, 500, since);
    if (line) return line;
  }
  return null;
}
const savedPreferences = () => page.evaluate(() => {
  try { return FS.readFile('/data/preferences.json', {encoding: 'utf8'}); } catch (e) { return ''; }
});
async function shot(name) {
  const file = path.join(options.out, `${name}.png`);
  await page.screenshot({path: file});
  return decodePng(fs.readFileSync(file));
}
async function tapPlayButton() {
  await page.waitForFunction(() => getComputedStyle(document.getElementById('play')).display !== 'none',
                             {timeout: 120000});
  const box = await (await page.$('#play')).boundingBox();
  const centre = {x: box.x + box.width / 2, y: box.y + box.height / 2};
  await touch('touchStart', centre);
  await touch('touchEnd', centre);
}
const gameSeconds = () => page.evaluate(() => Module._mooncap_game_seconds());
const audible = () => page.evaluate(() => Module.mooncapAudibleBlocks);

let home = null;
try {
  // --- first visit: loading bar, play button, splash, home screen -------------------------------------
  const opened = Date.now();
  await page.goto(`${origin}/?stats&verbose`, {waitUntil: 'domcontentloaded'});
  await shot('1_loading');
  check(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display !== 'none'),
        'the loading bar shows while the game downloads');
  await tapPlayButton();
  const splash = await waitForLine(/Scene opened: SplashScene/, 30000);
  if (check(splash !== null, 'the first touch starts the game: the splash opens')) {
    await sleep(500);
    check(spread(await shot('2_splash')) > 20, 'the splash shows a picture');
  }
  const homeLine = await waitForLine(/Scene opened: MainMenuScene/, 60000);
  check(homeLine !== null, 'the home screen opens');
  const timeToHome = homeLine ? (homeLine.at - opened) / 1000 : NaN;
  await sleep(4000);
  home = await shot('3_home');
  check(spread(home) > 20, 'the home screen shows a picture');
  if (options.reference && fs.existsSync(options.reference)) {
    const against = compare(home, decodePng(fs.readFileSync(options.reference)));
    check(against.meanDifference < TOLERANCE.meanDifference && against.farShare < TOLERANCE.farShare,
          'the home screen looks like the desktop\'s',
          `mean block difference ${against.meanDifference.toFixed(1)}, far blocks ${(100 * against.farShare).toFixed(1)}%`);
  }
  const context = await page.evaluate(() => (Module.mooncapAudioContexts || []).map((c) => c.state).join(','));
  check(/running/.test(context), 'sound is running after the first touch', context || 'no sound context');

  // --- hidden page: time and sound stand still ---------------------------------------------------------
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(300);
  const hiddenState = await page.evaluate(() => document.visibilityState);
  const timeBefore = await gameSeconds(), soundBefore = await audible();
  await sleep(2000);
  const timeHidden = (await gameSeconds()) - timeBefore, soundHidden = (await audible()) - soundBefore;
  check(hiddenState === 'hidden' && timeHidden < 0.05 && soundHidden <= 1,
        'time and sound stand still while the page is hidden',
        `${hiddenState}; ${timeHidden.toFixed(3)} s of game time and ${soundHidden} blocks of sound in 2 s`);
  await page.bringToFront();
  await other.close();
  const timeBack = await gameSeconds();
  await sleep(1500);
  const soundBack = await audible();
  check((await gameSeconds()) - timeBack > 0.5, 'time goes on when the page is shown again');
  check(soundBack > soundBefore + soundHidden, 'sound goes on when the page is shown again',
        `${soundBack - soundBefore - soundHidden} blocks`);

  // --- the jukebox: everyone dances (10 s of game time); the game's frame figures of that stretch -----------
  // The page's stats window starts just before each tap, so it holds the dance's first frame (its
  // animations and music started) and at most half a second of the home screen before it.
  let t = Date.now(), danced = null;
  for (let i = 0; i < 5 && !danced; i++) {
    await page.evaluate(() => Module._mooncap_start_stats_window());
    await tap(JUKEBOX);
    danced = await waitForLine(/JukeboxStarted/, 1000, t);
  }
  let dance = null;
  if (check(danced !== null, 'a tap on the jukebox makes everyone dance')) {
    const stopped = await waitForLine(/JukeboxStopped/, 20000, danced.at);
    check(stopped !== null, 'the dance ends by itself');
    t = Date.now();
    await page.evaluate(() => Module._mooncap_report_stats_window());
    dance = await waitForLine(/Frames since the mark: frames.*p50.*p99/, 3000, t);
  }

  // --- touches: character selection, Pipkin, the pumpkin shirt, back -------------------------------------
  t = Date.now();
  await tap(DRESS_UP);
  check(await waitForLine(/Character selection opened/, 10000, t) !== null, 'a tap on the dress-up item opens the character selection');
  check(await tapUntil(PIPKIN_BUTTON, /Character selected: Pipkin/, 12, t) !== null, 'a tap picks Pipkin');
  check(await waitForLine(/Scene opened: DressUpScene/, 30000, t) !== null, 'the dress-up scene opens');
  // The tutorial greets and explains first (until about 9 s); it follows the child's hands after that. The
  // top let go halfway first flies back, and the hand shows the way again (as in the desktop's tutorial test).
  await sleep(10000);
  await drag([PUMPKIN_PARTS[0][1], HANGER_ROW], [700, 480], 0.4);
  // Each part is dropped once its instruction has been spoken, as a child following the hand would.
  await waitForLine(/Voice-over: VOTakePumpkinTop/, 15000, Date.now());
  await sleep(4000);
  // The first dress-up is the tutorial: the four pumpkin parts one after another, then the back button shows.
  for (const [name, x] of PUMPKIN_PARTS) {
    let worn = null;
    t = Date.now();
    if (name !== 'Shirt') {
      await waitForLine(new RegExp(`Voice-over: VOTakePumpkin`), 15000, t);
      await sleep(4000);
    }
    for (let i = 0; i < 10 && !worn; i++) {
      if (i > 0) await sleep(1000);
      await drag([x, HANGER_ROW], PIPKIN_CHEST, 0.6);
      worn = await waitForLine(new RegExp(`Costume item Pumpkin ${name} is worn`), 1500, t);
    }
    check(worn !== null, `the pumpkin ${name.toLowerCase()} dragged onto Pipkin is worn`);
    if (name === 'Shirt') await shot('4_dressed');
  }
  check(await waitForLine(/Dress up tutorial completed/, 10000) !== null, 'the dress-up tutorial is completed');
  check(await tapUntil(BACK, /Scene opened: MainMenuScene/, 20, Date.now()) !== null,
        'the back button goes back to the home screen');
  await sleep(1500);
  const saved = await savedPreferences();
  check(/Pumpkin_Shirt/.test(saved), 'the costume is saved', 'preferences.json');
  const synced = await page.evaluate(() => Module.mooncapSync.done);
  check(synced > 0, 'the saves went to the browser\'s storage', `${synced} writes`);

  t = Date.now();
  await page.evaluate(() => Module._mooncap_report_stats());
  const stats = await waitForLine(/^(\[\w+\] )?frames.*p50.*p99/, 3000, t);

  // --- reload: the shirt is still worn ------------------------------------------------------------------
  t = Date.now();
  await page.reload({waitUntil: 'domcontentloaded'});
  await tapPlayButton();
  const again = await waitForLine(/Scene opened: MainMenuScene/, 60000, t);
  check(again !== null, 'after a reload the home screen opens again');
  await sleep(4000);
  const reloaded = await shot('5_home_after_reload');
  const savedAgain = await savedPreferences();
  check(/Pumpkin_Shirt/.test(savedAgain), 'after a reload the saved costume is read back from the browser\'s storage');
  // Pipkin's box on the home screen (origin bottom left: 795..945 x 30..290) against the first visit's.
  const region = (picture) => {
    const x0 = Math.round((795 * WIDTH) / 1920), x1 = Math.round((945 * WIDTH) / 1920);
    const y0 = HEIGHT - Math.round((290 * HEIGHT) / 1080), y1 = HEIGHT - Math.round((30 * HEIGHT) / 1080);
    const out = {width: x1 - x0, height: y1 - y0, rgba: Buffer.alloc((x1 - x0) * (y1 - y0) * 4)};
    for (let y = y0; y < y1; y++) picture.rgba.copy(out.rgba, (y - y0) * out.width * 4, (y * picture.width + x0) * 4, (y * picture.width + x1) * 4);
    return out;
  };
  const pipkin = compare(region(home), region(reloaded), 8, 14, 48);
  check(pipkin.farShare > 0.05, 'after a reload Pipkin wears the pumpkin costume on the home screen',
        `${(100 * pipkin.farShare).toFixed(0)}% of his box changed`);

  check(outside.length === 0, 'no request left 127.0.0.1', outside.slice(0, 3).join(', '));
  check(errors.length === 0, 'the console shows no error', errors.slice(0, 3).join(' | '));
  console.log(`Time to the home screen: ${timeToHome.toFixed(2)} s (first visit, from opening the page, including the tap)`);
  if (stats) console.log(`Frame figures in the browser: ${stats.text.replace(/^\[info\] /, '')}`);
  if (dance) console.log(`Frame figures in the browser while everyone dances: ${dance.text.replace(/^.*mark: /, '')}`);
  for (const line of lines.filter((l) => /Long frame/.test(l.text))) console.log(`  ${line.text.replace(/^\[\w+\] /, '')}`);
} catch (error) {
  check(false, 'the browser test ran to its end', String(error && error.stack || error));
} finally {
  await browser.close().catch(() => {});
  server.kill();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
