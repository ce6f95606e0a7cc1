// @vitest-environment node
import { ESLint } from 'eslint';
import { beforeAll, describe, expect, it } from 'vitest';

const web = new URL('..', import.meta.url).pathname;
const eslint = new ESLint({ cwd: web });

/** The boundary errors of a fixture module placed at this path, one line per import. */
async function boundaryErrors(filePath: string, imports: string[]): Promise<number[]> {
  const code = imports.map((from, i) => `import * as imported${i} from '${from}';\nvoid imported${i};`).join('\n');
  const [result] = await eslint.lintText(code, { filePath: `${web}${filePath}` });
  return result.messages.filter((m) => m.ruleId === 'boundaries/dependencies').map((m) => (m.line + 1) / 2);
}

// Loading the configuration and its plugins takes a while; the cases then run quickly.
beforeAll(() => eslint.calculateConfigForFile(`${web}app/main.tsx`), 60_000);

describe('the boundary rule', () => {
  it.each([
    ['foundation/layout/Fixture.tsx', '../../spaces', 'the foundation using a feature folder'],
    ['foundation/layout/Fixture.tsx', '../../spaces/SpacesGallery', "the foundation using a feature folder's internals"],
    ['foundation/store/Fixture.ts', '../../app/store', 'the foundation using web/app'],
    ['home/Fixture.tsx', '../spaces/SpacePage', "a feature folder using another's internals"],
    ['home/Fixture.tsx', '../foundation/store/hooks', "a feature folder using a foundation area's internals"],
    ['account/Fixture.tsx', '../app/store', 'a feature folder using web/app'],
    ['app/Fixture.tsx', '../home/HomePage', "web/app using a feature folder's internals"],
  ])('fails lint in %s importing %s (%s)', async (file, from) => {
    expect(await boundaryErrors(file, [from])).toEqual([1]);
  });

  it.each([
    ['home/Fixture.tsx', ['../spaces', '../spaces/index', '../foundation/store', '../foundation/routes', './HomePage']],
    ['foundation/layout/Fixture.tsx', ['../store/hooks', '../api/spacesApi', './AppHeader']],
    ['app/Fixture.tsx', ['../home', '../account', '../foundation/layout', './store']],
    ['foundation/layout/Fixture.test.tsx', ['../../app/store']],
  ])('lets %s import through the public surfaces: %j', async (file, imports) => {
    expect(await boundaryErrors(file, imports)).toEqual([]);
  });
});
