import { hosts } from './hosts';

/** The preview address of a shared document or stored file; other links unchanged. */
export function getGooglePreviewUrl(link: string): string {
  if (link.includes(`${hosts.googleDocs}/document`)) {
    const cut = link.search(/\/(?:edit|view|copy)/);
    return cut < 0 ? link : `${link.slice(0, cut)}/preview`;
  }
  if (link.includes(hosts.googleDrive)) {
    const fileId = /[\w-]{25,}/.exec(link)?.[0];
    return fileId ? `https://${hosts.googleDrive}/file/d/${fileId}/preview` : link;
  }
  return link;
}

/** A code-host file shown through the document viewer; a blob page is swapped for its raw content. */
export function getGitHubViewerUrl(link: string): string {
  if (!link || !link.includes(hosts.github)) return link;
  const address = link.includes('/blob/') ? link.replace(hosts.github, hosts.githubRaw).replace('/blob/', '/') : link;
  return `${hosts.documentViewer}?url=${encodeURIComponent(address)}&embedded=true`;
}
