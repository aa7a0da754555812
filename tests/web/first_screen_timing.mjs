// Prints how long the first screen takes from the start of loading the page, as the median of
// five first visits: on a slow mobile network and CPU, and unthrottled. Figures to watch, not
// to assert: they depend on the machine and what else runs on it. Run by `./dev web test` after
// the tests, alone, so that they do not share the CPU.
import { first_load, slow_phone, start_site, stop_site } from './harness.mjs';

const runs = 5;
const conditions = [
  { name: 'slow network and CPU (150 ms, 1.6 Mbit/s down, 750 kbit/s up, 4x CPU)', throttle: slow_phone, goal_ms: 1500 },
  { name: 'unthrottled', throttle: null, goal_ms: 150 },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

await start_site();
try {
  for (const { name, throttle, goal_ms } of conditions) {
    const times = [];
    for (let run = 0; run < runs; run++) times.push((await first_load('monthview', throttle)).first_screen_ms);
    const middle = median(times);
    console.log(`first screen, ${name}: median ${Math.round(middle)} ms of ${times.map(Math.round).join(', ')}; ` +
      `goal ${goal_ms} ms or less${middle <= goal_ms ? '' : ' (missed)'}`);
  }
} finally {
  await stop_site();
}
