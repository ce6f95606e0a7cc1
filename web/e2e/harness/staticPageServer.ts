import { readFile, stat } from 'node:fs/promises';
import { createServer, type Server } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';

// A stand-in for the desktop shell's page server while its executable is not
// at hand: the same answers (a path names a file, else the path plus ".html",
// else plus "/index.html", else the start page, whatever the method, with
// "Cache-Control: no-cache"). The browser tests normally run against the real one.

const TYPES: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.woff2': 'font/woff2',
};

async function isFile(path: string): Promise<boolean> {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

async function resolveFile(root: string, urlPath: string): Promise<string> {
  const relative = normalize(decodeURIComponent(urlPath)).replace(/^([/\\])+/, '');
  const base = join(root, relative);
  if (base === root || base.startsWith(root + sep)) {
    for (const candidate of [base, `${base}.html`, join(base, 'index.html')]) {
      if (await isFile(candidate)) return candidate;
    }
  }
  return join(root, 'index.html');
}

export function startStaticPageServer(root: string, port: number): Promise<Server> {
  const server = createServer((req, res) => {
    const urlPath = (req.url ?? '/').split('?')[0];
    req.resume();
    resolveFile(root, urlPath)
      .then(async (file) => {
        const body = await readFile(file);
        res.writeHead(200, {
          'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
          'Cache-Control': 'no-cache',
        });
        res.end(body);
      })
      .catch(() => {
        res.writeHead(500);
        res.end();
      });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, 'localhost', () => resolve(server));
  });
}
