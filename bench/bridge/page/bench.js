// Measures the bridge from the page and posts the figures to the benchmark's
// listener on loopback.
const listener = 'http://127.0.0.1:9532';
const shell = window.__BRAMBLEWORTH__;

const post = (path, body) =>
  fetch(listener + path, { method: 'POST', mode: 'no-cors', body: JSON.stringify(body) });

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

async function measure() {
  const setup = await (await fetch(listener + '/setup')).json();
  const figures = {};

  for (let i = 0; i < 50; i++) await shell.invoke('app:version', {});
  let start = performance.now();
  for (let i = 0; i < 1000; i++) await shell.invoke('app:version', {});
  figures.sequential_1000_calls_ms = performance.now() - start;

  start = performance.now();
  await Promise.all(Array.from({ length: 1000 }, () => shell.invoke('app:version', {})));
  figures.concurrent_1000_calls_ms = performance.now() - start;

  start = performance.now();
  for (let i = 0; i < 1000; i++) await shell.invoke('screenshots:list_monitors', {});
  figures.sequential_1000_worker_calls_ms = performance.now() - start;

  const reads = [];
  let length = 0;
  for (let i = 0; i < 5; i++) {
    start = performance.now();
    length = (await shell.invoke('read_file_as_base64', { path: setup.path })).length;
    reads.push(performance.now() - start);
  }
  figures.read_10mb_median_ms = median(reads);
  figures.read_10mb_base64_chars = length;
  await post('/figures', figures);
}

window.addEventListener('load', () => {
  post('/loaded', { at: Date.now() }).then(measure).catch((error) => post('/figures', { error: String(error) }));
});
