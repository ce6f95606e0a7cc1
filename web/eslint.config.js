import js from '@eslint/js';
import boundaries from 'eslint-plugin-boundaries';
import globals from 'globals';
import reactHooks from 'eslint-plugin-react-hooks';
import tseslint from 'typescript-eslint';

const FEATURES = ['spaces', 'workspace', 'home', 'account'];

// The borders between the front end's folders: the foundation imports no
// feature folder and not web/app; a feature folder imports the foundation and
// the other feature folders only through their index.ts; web/app composes
// everything through the same surfaces. Tests may also use web/app, which
// assembles the real store.
const publicSurface = (types) => ({ to: { element: { types, fileInternalPath: 'index.ts' } } });
const folderBorders = {
  settings: {
    'boundaries/elements': [
      { type: 'app', pattern: 'app' },
      { type: 'foundation', pattern: 'foundation/*', capture: ['area'] },
      { type: 'feature', pattern: `(${FEATURES.join('|')})`, capture: ['feature'] },
    ],
    'boundaries/files': [{ pattern: '**/*.test.{ts,tsx}', category: 'test' }],
    'import/resolver': { node: { extensions: ['.ts', '.tsx', '.js'] } },
  },
  rules: {
    'boundaries/dependencies': [
      'error',
      {
        default: 'disallow',
        policies: [
          { from: { element: { types: 'foundation' } }, allow: { to: { element: { types: 'foundation' } } } },
          { from: { element: { types: 'feature' } }, allow: publicSurface('(foundation|feature)') },
          { from: { element: { types: 'app' } }, allow: publicSurface('(foundation|feature)') },
          { from: { file: { categories: 'test' } }, allow: { to: { element: { types: 'app' } } } },
        ],
      },
    ],
  },
};

export default tseslint.config(
  { ignores: ['node_modules', '../dist', 'dist'] },
  {
    extends: [js.configs.recommended, ...tseslint.configs.recommended],
    files: ['**/*.{ts,tsx}'],
    languageOptions: { ecmaVersion: 2022, globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks, boundaries },
    ...folderBorders,
    rules: {
      ...reactHooks.configs.recommended.rules,
      ...folderBorders.rules,
    },
  },
);
