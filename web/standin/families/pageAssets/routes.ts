import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { ok, ServiceError } from '../../http';
import type { Route } from '../../router';

// What the stand-in build loads from outside besides the service: the support
// widget's loader and frame (our stand-in files), an analytics sink, an empty
// payment script and an empty font sheet. A page that fails to load any of
// these still starts; serving them keeps the local demo's console quiet.

const supportFiles = join(import.meta.dirname, '../../../foundation/support/standin');

function supportFile(name: string, contentType: string): Route {
  return {
    method: 'GET',
    pattern: `/__standin/support/${name}`,
    access: 'open',
    async handle() {
      try {
        return { status: 200, text: { contentType, content: await readFile(join(supportFiles, name), 'utf8') } };
      } catch {
        throw new ServiceError(404, `No stand-in support file ${name}`);
      }
    },
  };
}

export const pageAssetRoutes: Route[] = [
  supportFile('loader.js', 'text/javascript; charset=utf-8'),
  supportFile('frame.html', 'text/html; charset=utf-8'),
  { method: '*', pattern: '/__standin/analytics/*', access: 'open', handle: () => ok({ status: 1 }) },
  {
    method: 'GET',
    pattern: '/__standin/payments.js',
    access: 'open',
    handle: () => ({ status: 200, text: { contentType: 'text/javascript; charset=utf-8', content: '' } }),
  },
  {
    method: 'GET',
    pattern: '/__standin/fonts.css',
    access: 'open',
    handle: () => ({ status: 200, text: { contentType: 'text/css; charset=utf-8', content: '' } }),
  },
];
