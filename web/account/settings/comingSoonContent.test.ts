import { describe, expect, it } from 'vitest';
import { comingSoonContent } from './comingSoonContent';

describe('coming-soon texts', () => {
  it.each([
    ['privacy', 'Privacy & Security'],
    ['themes', 'Themes & Appearance'],
    ['integrations', 'Integrations'],
    ['notifications', 'Notifications'],
    ['api', 'API & Webhooks'],
    ['advanced', 'Advanced Settings'],
  ])('"%s" has its heading and three items', (name, heading) => {
    expect(comingSoonContent(name)).toMatchObject({ heading, items: expect.arrayContaining([expect.any(String)]) });
    expect(comingSoonContent(name).items).toHaveLength(3);
  });

  it.each([
    ['reports', 'Reports', 'Configure your reports settings and preferences.'],
    ['constructor', 'Constructor', 'Configure your constructor settings and preferences.'],
    ['<b>x</b>', '<b>x</b>', 'Configure your <b>x</b> settings and preferences.'],
  ])('any other name, such as "%s", is named in the texts with no items', (name, heading, description) => {
    expect(comingSoonContent(name)).toEqual({ heading, description, items: [] });
  });
});
