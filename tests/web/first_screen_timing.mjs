// Prints how long the page takes from the start of loading, as the median of five visits: to the
// first screen (painted from the page itself) and to the program taking keys, on a first visit
// over a slow mobile network and CPU and unthrottled, and to the first screen on a second visit
// with the network off. Figures to watch, not to assert: they depend on the machine and what
// else runs on it. Run by `./dev web test` after the tests, alone, so that they do not share the
// CPU.
import {
  expect_screen, first_load, native_screen, slow_phone, start_site, stop_site, worker_ready,
} from './harness.mjs';

const runs = 5;
const slow = 'slow network and CPU (150 ms, 1.6 Mbit/s down, 750 kbit/s up, 4x CPU)';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function report(name, times, goal_ms) {
  const middle = median(times);
  console.log(`${name}: median ${Math.round(middle)} ms of ${times.map(Math.round).join(', ')}; ` +
    `goal ${goal_ms} ms or less${middle <= goal_ms ? '' : ' (missed)'}`);
}

// A first visit, then a second with the network off: when its first screen was painted.
async function second_visit_offline(browser, address) {
  const context = await browser.createBrowserContext();
  try {
    const first = await context.newPage();
    await first.goto(`${address}index.html#monthview`);
    await worker_ready(first);

    const page = await context.newPage();
    const session = await page.createCDPSession();
    await session.send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await page.goto(`${address}index.html#monthview`);
    await expect_screen(page, native_screen('monthview', ''), 'monthview offline');
    return await page.evaluate(() => new Promise((painted) => {
      const look = () => {
        if (window.almanacFirstScreenMs === undefined) requestAnimationFrame(look);
        else painted(window.almanacFirstScreenMs);
      };
      look();
    }));
  } finally {
    await context.close();
  }
}

const { browser, address } = await start_site();
try {
  for (const { name, throttle, goals } of [
    { name: slow, throttle: slow_phone, goals: { first_screen_ms: 500, running_ms: 1500 } },
    { name: 'unthrottled', throttle: null, goals: { first_screen_ms: 50 } },
  ]) {
    const visits = [];
    for (let run = 0; run < runs; run++) visits.push(await first_load('monthview', throttle));
    report(`first screen, ${name}`, visits.map((visit) => visit.first_screen_ms), goals.first_screen_ms);
    if (goals.running_ms) {
      report(`keys answered, ${name}`, visits.map((visit) => visit.running_ms), goals.running_ms);
    }
  }
  const offline = [];
  for (let run = 0; run < runs; run++) offline.push(await second_visit_offline(browser, address));
  report('first screen, second visit offline', offline, 100);
} finally {
  await stop_site();
}
